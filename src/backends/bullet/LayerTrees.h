// Finds the colliders near a place or along a ray.
//
// Each layer has a tree of bounding boxes to itself, so a walker looking for trunks never wades through
// the hit zones of the herd around it.
#pragma once

#include <array>
#include <vector>

#include "backends/bullet/Proxy.h"

namespace bullet {

class LayerTrees {
 public:
  btDbvtNode& Insert(Proxy& proxy, const btDbvtVolume& bounds);
  void Move(Layer layer, btDbvtNode& leaf, btDbvtVolume bounds);
  void Remove(Layer layer, btDbvtNode& leaf);

  // Both list the proxies by rank.

  std::vector<Proxy*> Within(const btDbvtVolume& bounds, const QueryFilter& filter);
  std::vector<Proxy*> Along(Vec3 from, Vec3 to, const QueryFilter& filter);

 private:
  struct Tree {
    btDbvt boxes;
    int insertedSinceBalanced = 0;
  };

  template <class Search>
  std::vector<Proxy*> Find(const QueryFilter& filter, Search search);

  std::array<Tree, kLayerCount> trees_;
  LayerMask occupied_ = 0;
};

}  // namespace bullet
