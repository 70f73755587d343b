/*
 * Turns up to two objects each frame, by themselves when nothing is pressed and by the pointer's
 * horizontal direction during a hold. The pointer handlers only record the press; `OnFrame` does
 * the turning.
 */
#include "game/KorvelGameplayKit/Scripts/UI/Rotator.h"

#include "platform/input/Input.h"
#include "platform/time/Time.h"

namespace Korvel {
namespace {

/// A shorter press is a tap, and turns nothing.
constexpr float kTapTime = 0.35f;

}  // namespace

void Rotator::OnPointerDown(const PointerEvent& event) {
  pressed = true;
  lastPosition = event.position;
}

void Rotator::OnPointerUp(const PointerEvent&) {
  firstTapTime = 0;
  pressed = false;
  lastPosition = {0, 0};
}

void Rotator::OnFrame() {
  if (!pressed) {
    // Unscaled time keeps the idle turn going while the game clock is stopped; the drag below uses
    // the game clock.
    Turn(Axis(), autoRotationSpeed * Time::UnscaledDelta());
    return;
  }
  firstTapTime += Time::Delta();
  if (firstTapTime < kTapTime) return;

  // Only the drag's direction counts, not its speed.
  const float rotateAmount = Normalized(Vec3(lastPosition - Input::PointerPosition(), 0)).x;
  // The amount lies between -1 and 1 and is negative for a move to the right. A drag straight to
  // the right at a speed of 90 turns -1.8 degrees in a frame of 0.02 seconds.
  const float degrees = rotateAmount * rotateSpeed * Time::Delta();
  Turn(Axis(), degrees);
  Turn(kUp, degrees);
  lastPosition = Input::PointerPosition();
}

Vec3 Rotator::Axis() const {
  switch (rotationAxis) {
    case RotationAxis::AROUND_X: return kRight;
    case RotationAxis::AROUND_Z: return kForward;
    default: return kUp;
  }
}

void Rotator::Turn(Vec3 axis, float degrees) {
  for (const auto& object : {objectToRotate, objectToRotate2}) {
    if (object) object->Rotate(axis, degrees);
  }
}

}  // namespace Korvel
