// A Bullet shape at a place in the world, and the exact tests between two of them.
#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <memory>
#include <optional>

#include "platform/physics/PhysicsBackend.h"

namespace bullet {

class Solid {
 public:
  explicit Solid(const PlacedShape& placed);

  /// Whether it was made from this very form, so that `MoveTo` is all it takes to follow.
  bool HasForm(const ColliderShape& form) const { return form == form_; }
  void MoveTo(Vec3 position, Quat rotation);

  btCollisionShape& BulletShape() const { return *shape_; }
  const btTransform& Transform() const { return transform_; }
  btDbvtVolume Bounds() const;

  // The results leave `collider` empty. `other` is never a height field.

  std::optional<RaycastHit> HitByRay(Vec3 origin, Vec3 direction, float range) const;
  std::optional<RaycastHit> HitBySweep(const Solid& other, Vec3 motion) const;
  std::optional<Penetration> PenetratedBy(const Solid& other) const;

 private:
  /// Also keeps a height field's samples alive, which Bullet only points at.
  ColliderShape form_;
  std::unique_ptr<btCollisionShape> shape_;
  /// From the engine's origin of the form to Bullet's, which is always its middle.
  Vec3 middle_ = kZero;
  btTransform transform_;
};

}  // namespace bullet
