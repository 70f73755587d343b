// One physics step of the bodies. Swept and formless ones fly here; the back end tumbles the others.
#include <utility>

#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsBackend.h"
#include "platform/scene/SceneObject.h"

namespace {

/// A sweep cannot tell which way a slow-motion step points, so it always looks at least this far ahead.
constexpr float kShortestSweep = 0.1f;
/// How wide a swept body flies when its collider is no sphere.
constexpr float kTipRadius = 0.02f;

Collider* LiveColliderOf(const RigidBody& body) {
  Collider* collider = body.Object().Get<Collider>().Get();
  return collider && collider->IsLive() && collider->GetRole() == Collider::kObstacle ? collider : nullptr;
}

}  // namespace

void RigidBody::StepAll(float seconds) {
  std::vector<RigidBody*> tumbling;
  std::vector<BodyStep> steps;
  Roster<RigidBody>::ForEach([&](RigidBody& body) {
    if (body.kinematic_) return;
    body.BeginStep(seconds);
    Collider* collider = LiveColliderOf(body);
    if (collider && !body.swept) {
      tumbling.push_back(&body);
      steps.push_back(body.PrepareTumble(*collider));
    } else {
      body.Fly(seconds, collider);
    }
    body.force_ = body.torque_ = kZero;
  });

  if (!steps.empty()) Collider::WorldOf(0).Simulate(steps, seconds);
  for (size_t i = 0; i < steps.size(); ++i)
    tumbling[i]->FinishTumble(steps[i], *LiveColliderOf(*tumbling[i]));

  // The game hears of it only once every body is in its new place.
  Roster<RigidBody>::ForEach([](RigidBody& body) { body.ReportCollisions(); });
}

void RigidBody::BeginStep(float seconds) {
  NoticePlacing();
  previous_ = current_;
  velocity_ += (force_ / mass + (useGravity ? Physics::kGravity : kZero)) * seconds;
}

void RigidBody::Fly(float seconds, Collider* collider) {
  const float speed = Length(velocity_);
  if (speed == 0) return;
  const Vec3 direction = velocity_ / speed;
  const float distance = speed * seconds;

  std::vector<RaycastHit> hits;
  if (collider) {
    PlacedShape tip = collider->Placed();
    if (!std::holds_alternative<SphereShape>(tip.shape)) tip.shape = SphereShape{kTipRadius};
    tip.position = Vec3(current_.position) + CenterOffset(*collider);
    const QueryFilter filter = Meets(*collider, Collider::kSolids);
    hits =
        Collider::WorldOf(filter.layers).Sweep(tip, direction * std::max(distance, kShortestSweep), filter);
  }

  if (hits.empty() || hits.front().distance > distance) {
    current_.position += direction * distance;
    Touch({});
  } else {
    const RaycastHit& hit = hits.front();
    current_.position += direction * hit.distance;
    previous_ = current_;
    velocity_ = kZero;
    Touch({{hit.collider, hit.point, hit.normal}});
  }
  Show(1);
}

BodyStep RigidBody::PrepareTumble(Collider& collider) const {
  // Walkers are left out: they push loose things aside and are never in their way.
  const QueryFilter filter = Meets(collider, Collider::kGround | Collider::kObstacle);
  Collider::WorldOf(filter.layers | MaskOf(Object().GetLayer()));
  return {.proxy = collider.proxy_.get(),
          .meets = filter,
          .mass = mass,
          .bounciness = bounciness,
          .torque = torque_,
          .position = Vec3(current_.position) + CenterOffset(collider),
          .rotation = current_.rotation,
          .velocity = velocity_,
          .spin = spin_};
}

void RigidBody::FinishTumble(const BodyStep& step, Collider& collider) {
  // The ground is a sheet with no thickness, and something as small as a case can be squeezed through it.
  Vec3 center = step.position;
  center.y = std::max(center.y, Collider::GroundHeight(center, step.meets.layers).value_or(center.y));

  current_.rotation = step.rotation;
  current_.position = center - CenterOffset(collider);
  velocity_ = step.velocity;
  spin_ = step.spin;
  Touch(step.touching);
  Show(1);
}

void RigidBody::Touch(const std::vector<Collision>& touching) {
  for (const Collision& collision : touching) {
    if (std::ranges::find(touching_, collision.collider) == touching_.end()) unreported_.push_back(collision);
  }
  touching_.clear();
  for (const Collision& collision : touching) touching_.push_back(collision.collider);
}

void RigidBody::ReportCollisions() {
  for (const Collision& collision : std::exchange(unreported_, {})) {
    Object().Notify("OnCollision", [&](Component& component) { component.OnCollision(collision); });

    // Another loose body has found the same contact, and tells its own object.
    const Ref<RigidBody> other = collision.collider->Body();
    if (!swept && other && !other->kinematic_ && !other->swept) continue;
    const Collision mirrored{Object().Get<Collider>(), collision.point, -collision.normal};
    collision.collider->Object().Notify("OnCollision",
                                        [&](Component& component) { component.OnCollision(mirrored); });
  }
}

Vec3 RigidBody::CenterOffset(const Collider& collider) const {
  return Place(collider.GetShape(), {kZero, current_.rotation, Object().WorldPose().scale}).position;
}

QueryFilter RigidBody::Meets(const Collider& collider, unsigned roles) const {
  return {Physics::LayersMet(Object().GetLayer()), roles, &collider};
}
