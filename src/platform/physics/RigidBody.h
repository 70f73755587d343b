// Lets physics move an object: a spent case, a grenade, a bullet.
//
// Its form is the first `Collider` on the same object; without one it flies and touches nothing. Placing
// the object by hand teleports the body. Between physics steps the object is shown part of the way along.
#pragma once

#include "platform/scene/Component.h"

enum class ForceMode {
  Force,         ///< Lasts for the next physics step, and moves a heavy body less.
  Acceleration,  ///< The same whatever the mass.
};

class RigidBody : public Component {
 public:
  float mass = 1;
  bool useGravity = true;
  /// The share of its speed that it keeps when it bounces.
  float bounciness = 0.3f;
  /// For bullets and arrows. A swept body never tunnels, tumbles or bounces: it stops at the first thing it
  /// touches and reports that one collision. It flies as a sphere, its collider's if that is one.
  bool swept = false;

  /// Physics leaves a kinematic body where it is put.
  bool IsKinematic() const;
  void SetKinematic(bool kinematic);
  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);

  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  /// Along the object's own axes.
  void AddRelativeForce(Vec3 force);
  void AddRelativeTorque(Vec3 torque);
  void AddForceAtPosition(Vec3 force, Vec3 point);
  /// A push away from `center` that fades to nothing at `radius`. It comes from `upwardsModifier` below
  /// the centre, which throws things into the air.
  void AddExplosionForce(float force, Vec3 center, float radius, float upwardsModifier);
};
