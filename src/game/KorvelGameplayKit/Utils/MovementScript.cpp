/*
 * Walks toward a random point and picks a new one on coming within one unit of it, each drawn
 * around the object's current place.
 */
#include "game/KorvelGameplayKit/Utils/MovementScript.h"

#include "platform/core/Random.h"
#include "platform/physics/CharacterController.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"

namespace {

constexpr float kArrivalDistance = 1;

}  // namespace

void MovementScript::OnFirstFrame() {
  characterController = Object().Get<CharacterController>();
  SetRandomTargetPosition();
}

void MovementScript::OnFrame() {
  MoveTowardsTarget();
  if (Distance(Object().Position(), targetPosition) < kArrivalDistance) SetRandomTargetPosition();
}

void MovementScript::SetRandomTargetPosition() {
  const float dx = Random::Range(-moveRange, moveRange);
  const float dz = Random::Range(-moveRange, moveRange);
  targetPosition = Object().Position() + Vec3(dx, 0, dz);
}

void MovementScript::MoveTowardsTarget() {
  const Vec3 direction = Normalized(targetPosition - Object().Position());
  // Measured from the z axis toward x, so straight along x gives 90 degrees.
  const float heading = Degrees(std::atan2(direction.x, direction.z));
  // Turning is limited per frame, to 12 degrees at 720 a second and 60 frames, and does not hold
  // up the walk.
  Object().SetEuler({0, MoveTowardsAngle(Object().Euler().y, heading, rotationSpeed * Time::Delta()), 0});
  characterController->Move(direction * speed * Time::Delta());
}
