// A controller's life and its visits to triggers. CharacterControllerMove.cpp moves it.
#include "platform/physics/CharacterController.h"

#include <utility>

#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsBackend.h"
#include "platform/scene/SceneObject.h"

namespace {

using TriggerCallback = void (Component::*)(Collider&);

// Liveness is checked anew before each call, because an earlier callback may have switched either
// collider off or doomed the other's object.
void Tell(Collider& listener, Collider& other, std::string_view name, TriggerCallback callback) {
  if (!listener.IsLive() || !other.IsLive() || other.Object().IsDoomed()) return;
  listener.Object().Notify(name, [&](Component& component) { (component.*callback)(other); });
}

void TellBoth(Collider& walker, Collider& trigger, std::string_view name, TriggerCallback callback) {
  Tell(trigger, walker, name, callback);
  Tell(walker, trigger, name, callback);
}

}  // namespace

// Keeps the position that the full pose gives but drops the rotation, so the capsule stays upright
// however its object is tilted.
PlacedShape CharacterController::Placed() const {
  PlacedShape placed = Collider::Placed();
  placed.rotation = kNoRotation;
  return placed;
}

void CharacterController::OnEnable() {
  Collider::OnEnable();
  seat_.Take(*this);
}

// With the list of triggers emptied, a walker that is switched on again inside a trigger gets
// OnTriggerEnter once more.
void CharacterController::OnDisable() {
  Collider::OnDisable();
  seat_.Leave();
  grounded_ = false;
  velocity_ = kZero;
  insideTriggers_.clear();
}

void CharacterController::VisitTriggers() {
  const LayerMask layers = TriggerLayers();
  Roster<CharacterController>::ForEach([&](CharacterController& walker) {
    walker.VisitTriggersOn(layers & Physics::LayersMet(walker.Object().GetLayer()));
  });
}

void CharacterController::VisitTriggersOn(LayerMask layers) {
  // Emptied before the early return: a stale entry would suppress OnTriggerEnter when the walker
  // next came back.
  const auto wasInside = std::exchange(insideTriggers_, {});
  if (layers == 0) return;
  for (const Penetration& overlap : WorldOf(layers).Overlap(Placed(), {layers, kTrigger})) {
    // A callback may have switched this walker off, and going on would refill the list that
    // OnDisable has just cleared.
    if (!IsLive()) return;
    // Noted before anyone is told, so that an OnDisable from within a callback clears this entry
    // too.
    insideTriggers_.push_back(overlap.collider);
    if (std::ranges::find(wasInside, overlap.collider) == wasInside.end()) {
      TellBoth(*this, *overlap.collider, "OnTriggerEnter", &Component::OnTriggerEnter);
    }
    TellBoth(*this, *overlap.collider, "OnTriggerStay", &Component::OnTriggerStay);
  }
}
