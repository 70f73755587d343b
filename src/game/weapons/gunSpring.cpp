/*
 * Each frame, the turn of two watched objects since the last frame pulls at two damped springs,
 * whose stretch is added to the model's starting rotation.
 */
#include "game/weapons/gunSpring.h"

#include "platform/time/Time.h"

namespace {

constexpr float kStiffness = 1.1f;
constexpr float kDamping = 0.8f;
constexpr float kTravel = 0.3f;

}  // namespace

void gunSpring::OnFrame() {
  const float curY = yrotator->Euler().y, curX = xrotator->Euler().x;
  Swing(yposition, y, DeltaAngle(curY, oldY));
  Swing(xposition, x, DeltaAngle(curX, oldX));
  // The stretch is held within 0.3, so the default rotateamount of 10 allows 3 degrees of sway on
  // either axis.
  const Vec3 wantedRotation = Vec3{xposition, yposition, 0} * rotateamount;
  Object().SetLocalEuler(startRotation + wantedRotation);
  oldY = curY;
  oldX = curX;
}

void gunSpring::Swing(float& position, float& velocity, float turnedBack) const {
  velocity = (velocity - turnedBack - kStiffness * position) * kDamping;
  position = std::clamp(position + speed * Time::Delta() * velocity, -kTravel, kTravel);
  // Both must be small: at the end of a swing the velocity is near zero while the stretch is not,
  // and in mid-swing it is the other way round.
  if (std::abs(velocity) < VelocityThreshold && std::abs(position) < PositionThreshold)
    velocity = position = 0;
}
