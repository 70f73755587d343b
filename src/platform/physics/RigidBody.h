// Lets physics move an object: a spent case, a grenade, a bullet.
//
// Its form is the first `Collider` on the same object; without one it flies and touches nothing. Placing
// the object by hand teleports the body. Between physics steps the object is shown part of the way along.
#pragma once

#include <glm/ext/vector_double3.hpp>
#include <vector>

#include "platform/scene/Component.h"

struct BodyStep;
struct QueryFilter;

enum class ForceMode {
  Force,         ///< Lasts for the next physics step, and moves a heavy body less.
  Acceleration,  ///< The same whatever the mass.
};

class RigidBody : public Component {
 public:
  RigidBody();
  ~RigidBody() override;

  float mass = 1;
  bool useGravity = true;
  /// The share of its speed that it keeps when it bounces.
  float bounciness = 0.3f;
  /// For bullets and arrows. A swept body never tunnels, tumbles or bounces: it stops at the first thing it
  /// touches and reports that one collision. It flies as a sphere, its collider's if that is one.
  bool swept = false;

  /// Physics leaves a kinematic body where it is put.
  bool IsKinematic() const { return kinematic_; }
  void SetKinematic(bool kinematic);
  Vec3 Velocity() const { return velocity_; }
  void SetVelocity(Vec3 velocity) { velocity_ = velocity; }

  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  /// Along the object's own axes.
  void AddRelativeForce(Vec3 force);
  void AddRelativeTorque(Vec3 torque);
  void AddForceAtPosition(Vec3 force, Vec3 point);
  /// A push away from `center` that fades to nothing at `radius`. It comes from `upwardsModifier` below
  /// the centre, which throws things into the air.
  void AddExplosionForce(float force, Vec3 center, float radius, float upwardsModifier);

  // For the engine.

  static void StepAll(float seconds);
  static void ShowAll(float fraction);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// In doubles: in the deepest slow motion a step is smaller than a float's grain out on the map.
  struct Station {
    glm::dvec3 position{0};
    Quat rotation = kNoRotation;
  };

  void BeginStep(float seconds);
  void Fly(float seconds, Collider* collider);
  BodyStep PrepareTumble(Collider& collider) const;
  void FinishTumble(const BodyStep& step, Collider& collider);
  void Touch(const std::vector<Collision>& touching);
  void ReportCollisions();
  /// Takes over the object's position or rotation if the game has set it since it was last shown.
  void NoticePlacing();
  void Show(float fraction);
  Vec3 CenterOffset(const Collider& collider) const;
  QueryFilter Meets(const Collider& collider, unsigned roles) const;

  bool kinematic_ = false;
  Station previous_;
  Station current_;
  /// The object's pose as this body left it.
  Pose shown_;
  Vec3 velocity_ = kZero;
  Vec3 spin_ = kZero;
  Vec3 force_ = kZero;
  Vec3 torque_ = kZero;
  std::vector<Ref<Collider>> touching_;
  std::vector<Collision> unreported_;
  Roster<RigidBody>::Seat seat_;
};
