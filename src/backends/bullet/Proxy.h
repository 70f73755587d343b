// One collider as this back end knows it.
#pragma once

#include <optional>

#include "backends/bullet/Solid.h"

namespace bullet {

class Dynamics;
class LayerTrees;

class Proxy final : public ColliderProxy {
 public:
  Proxy(LayerTrees& trees, Dynamics& dynamics, Collider& owner, Layer layer, uint64_t rank);
  ~Proxy() override;
  Proxy(const Proxy&) = delete;
  Proxy& operator=(const Proxy&) = delete;

  void Place(const PlacedShape& placed) override;

  Collider& Owner() const { return owner_; }
  Layer GetLayer() const { return layer_; }
  uint64_t Rank() const { return rank_; }
  // Valid only after the first Place, as `solid_` is empty until then. Proxies found through the
  // trees have one, since the leaf goes in after the solid is built.
  const Solid& GetSolid() const { return *solid_; }
  bool Passes(const QueryFilter& filter) const { return (filter.roles & role_) && filter.except != &owner_; }

 private:
  LayerTrees& trees_;
  Dynamics& dynamics_;
  Collider& owner_;
  Collider::Role role_;
  Layer layer_;
  uint64_t rank_;
  std::optional<Solid> solid_;
  // Null until the first Place. The node belongs to the layer's tree, and Remove gives it back.
  btDbvtNode* leaf_ = nullptr;
};

}  // namespace bullet
