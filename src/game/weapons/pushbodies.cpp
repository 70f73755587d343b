#include "game/weapons/pushbodies.h"

#include "platform/physics/Collision.h"

void pushbodies::OnControllerHit(const ControllerHit& hit) {
  // What is being stepped on from above stays where it is.
  constexpr float kSteppingDown = -0.3f;
  if (!hit.body || hit.body->IsKinematic() || hit.moveDirection.y < kSteppingDown) return;
  hit.body->SetVelocity(Vec3{hit.moveDirection.x, 0, hit.moveDirection.z} * pushPower);
}
