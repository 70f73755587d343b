// A body's state and the forces on it. RigidBodyStep.cpp moves it.
#include "platform/physics/RigidBody.h"

#include "platform/physics/Collision.h"
#include "platform/scene/SceneObject.h"

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

// Either way the switch goes, motion and waiting forces are dropped, and nothing is left to blend
// between two stations.
void RigidBody::SetKinematic(bool kinematic) {
  kinematic_ = kinematic;
  velocity_ = spin_ = force_ = torque_ = kZero;
  previous_ = current_;
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
  // `BeginStep` divides by the mass, so an acceleration is multiplied by it here: 10 at mass 2 is
  // kept as 20 and acts as 10.
  if (!kinematic_) force_ += mode == ForceMode::Acceleration ? force * mass : force;
}

void RigidBody::AddRelativeForce(Vec3 force) { AddForce(Object().Rotation() * force); }

void RigidBody::AddRelativeTorque(Vec3 torque) {
  if (!kinematic_) torque_ += Object().Rotation() * torque;
}

void RigidBody::AddForceAtPosition(Vec3 force, Vec3 point) {
  if (kinematic_) return;
  const Ref<Collider> collider = Object().Get<Collider>();
  const Vec3 center = collider ? collider->Placed().position : Object().Position();
  force_ += force;
  torque_ += glm::cross(point - center, force);
}

void RigidBody::AddExplosionForce(float force, Vec3 center, float radius, float upwardsModifier) {
  const Vec3 away = Object().Position() - center;
  if (Length(away) >= radius) return;
  // The push falls off in a straight line: force 100 and radius 4 give 75 at distance 1.
  AddForce(Normalized(away + kUp * upwardsModifier) * (force * (1 - Length(away) / radius)));
}

void RigidBody::OnEnable() {
  shown_ = Object().WorldPose();
  previous_ = current_ = {shown_.position, shown_.rotation};
  seat_.Take(*this);
}

void RigidBody::OnDisable() {
  seat_.Leave();
  touching_.clear();
  unreported_.clear();
}

void RigidBody::NoticePlacing() {
  const Pose& pose = Object().WorldPose();
  // Position and rotation are compared apart, so turning the object by hand leaves its flight
  // alone. An untouched position keeps its doubles instead of the pose's rounded value.
  if (pose.position != shown_.position) previous_.position = current_.position = pose.position;
  if (pose.rotation != shown_.rotation) previous_.rotation = current_.rotation = pose.rotation;
  shown_ = pose;
}

void RigidBody::Show(float fraction) {
  Object().SetPosition(glm::mix(previous_.position, current_.position, static_cast<double>(fraction)));
  Object().SetRotation(Lerp(previous_.rotation, current_.rotation, fraction));
  // Read back after setting, so that rounding is not mistaken for a placing by hand.
  shown_ = Object().WorldPose();
}

void RigidBody::ShowAll(float fraction) {
  Roster<RigidBody>::ForEach([&](RigidBody& body) {
    if (body.kinematic_) return;
    // Has to come before `Show`, which would overwrite what the game has set.
    body.NoticePlacing();
    body.Show(fraction);
  });
}
