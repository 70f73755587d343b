#include "game/weapons/gunSpring.h"

#include "platform/time/Time.h"

namespace {

constexpr float kStiffness = 1.1f;
constexpr float kDamping = 0.8f;
constexpr float kTravel = 0.3f;

}  // namespace

void gunSpring::OnFrame() {
  const float yaw = Follow(yaw_, yrotator->Euler().y);
  const float pitch = Follow(pitch_, xrotator->Euler().x);
  Object().SetLocalEuler(startRotation + Vec3{pitch, yaw, 0});
}

float gunSpring::Follow(Spring& spring, float angle) const {
  const float turnedBack = DeltaAngle(angle, std::exchange(spring.lastAngle, angle));
  spring.velocity = (spring.velocity - turnedBack - kStiffness * spring.position) * kDamping;
  spring.position = std::clamp(spring.position + speed * Time::Delta() * spring.velocity, -kTravel, kTravel);
  if (std::abs(spring.velocity) < VelocityThreshold && std::abs(spring.position) < PositionThreshold) {
    spring.velocity = spring.position = 0;
  }
  return spring.position * rotateamount;
}
