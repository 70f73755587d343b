// The parts that all trees are made of, each as coarse as the distance allows.
#pragma once

#include "content/kit/MeshBuilder.h"
#include "content/lands/Prop.h"

namespace content {

class TreeShop {
 public:
  TreeShop(Detail detail, Rng& rng, Color bark);

  /// A trunk or a bough, unless it is too thin to be seen from that far.
  void Limb(const std::vector<Vec3>& path, float startRadius, float endRadius);
  /// A mass of leaves, dark below and bright on top.
  void Clump(Vec3 center, Vec3 radii);
  /// One tier of a conifer: drooping points around a tip. `snow` is how far down it is white, from 0 to 1.
  void Skirt(float base, float tip, float radius, int points, float snow);
  PropModel Finish();

  /// One of four values, by the detail.
  template <class T>
  T Choose(T near, T middle, T far, T speck) const {
    return std::array{near, middle, far, speck}[static_cast<int>(detail_)];
  }
  /// A point `reach` from the trunk at `bearing`, give or take a little.
  Vec3 Around(float bearing, float reach, float height);

  MeshBuilder wood;

 private:
  Detail detail_;
  Rng& rng_;
  MeshBuilder leaves_;
};

}  // namespace content
