// Physics on Bullet. This header shows nothing of the library, so the app can install it.
#pragma once

#include <memory>

#include "platform/physics/PhysicsBackend.h"

namespace bullet {

class Dynamics;
class LayerTrees;

class BulletBackend final : public PhysicsBackend {
 public:
  BulletBackend();
  // Defined in the source file, where both held classes are complete, because unique_ptr must be
  // able to delete them.
  ~BulletBackend() override;

  std::unique_ptr<ColliderProxy> AddCollider(Collider& owner, Layer layer, uint64_t rank) override;
  std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float range,
                                    const QueryFilter& filter) override;
  std::vector<RaycastHit> Sweep(const PlacedShape& shape, Vec3 motion, const QueryFilter& filter) override;
  std::vector<Penetration> Overlap(const PlacedShape& shape, const QueryFilter& filter) override;
  bool AnyNear(const PlacedShape& shape, Vec3 least, Vec3 most, const QueryFilter& filter) override;
  void Simulate(std::span<BodyStep> bodies, float seconds) override;

 private:
  // Proxies keep references to the trees and the dynamics and call both from their destructor, so
  // every proxy handed out by AddCollider must be gone before this back end is.
  std::unique_ptr<LayerTrees> trees_;
  std::unique_ptr<Dynamics> dynamics_;
};

}  // namespace bullet
