/*
 * Keeps a collider's solid and its leaf in the layer trees in step, and withdraws the collider
 * from the trees and the dynamics at its end.
 */
#include "backends/bullet/Proxy.h"

#include "backends/bullet/Dynamics.h"
#include "backends/bullet/LayerTrees.h"

namespace bullet {

Proxy::Proxy(LayerTrees& trees, Dynamics& dynamics, Collider& owner, Layer layer, uint64_t rank)
    : trees_(trees), dynamics_(dynamics), owner_(owner), role_(owner.GetRole()), layer_(layer), rank_(rank) {}

Proxy::~Proxy() {
  dynamics_.Forget(*this);
  if (leaf_) trees_.Remove(layer_, *leaf_);
}

void Proxy::Place(const PlacedShape& placed) {
  if (solid_ && solid_->HasForm(placed.shape)) {
    solid_->MoveTo(placed.position, placed.rotation);
  } else {
    // A resident body points at the old Bullet shape, so it has to go before emplace destroys that
    // shape.
    dynamics_.Forget(*this);
    solid_.emplace(placed);
  }

  if (leaf_) {
    trees_.Move(layer_, *leaf_, solid_->Bounds());
  } else {
    leaf_ = &trees_.Insert(*this, solid_->Bounds());
  }
}

}  // namespace bullet
