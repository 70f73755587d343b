#include "content/weapons/BulletShowpiece.h"

#include "game/KorvelGameplayKit/Utils/Bullet.h"
#include "platform/rendering/Camera.h"
#include "platform/time/Time.h"

namespace content {
namespace {

/// Degrees from straight ahead, round the side that the sun lights.
constexpr float kFirstBearing = -24, kLastBearing = -180;
constexpr float kWideLens = 42, kLongestLens = 9;
/// Half the height of the picture at the quarry, which the lens keeps for as long as it can.
constexpr float kQuarryFrame = 4.5f;
/// The camera stops this far short and lets the bullet go in alone.
constexpr float kStandOff = 7;
/// Over the bullet's shoulder, as a share of the distance, so that it does not hide its mark.
constexpr Vec3 kChaseOffset{-0.16f, 0.11f, 0};
constexpr float kSpinRate = 420;
constexpr float kLongestWake = 0.9f;

float HalfHeight(float fieldOfView) { return std::tan(Radians(fieldOfView / 2)); }

}  // namespace

void BulletShowpiece::OnEnable() {
  start_ = bullet->Object().Position();
  if (blast) blast->SetActive(true);
  Frame();
}

void BulletShowpiece::OnFrame() {
  elapsed_ += Time::UnscaledDelta();
  spinner->Rotate(kForward, kSpinRate * Time::UnscaledDelta());
  Frame();
}

void BulletShowpiece::Frame() {
  const SceneObject& body = bullet->Object();
  wake->SetLocalScale({1, 1, std::clamp(Distance(start_, body.Position()), 0.001f, kLongestWake)});

  const float progress = elapsed_ / orbitSeconds;
  const float swing = Ramp(0.1f, 1.0f, progress);
  const float chase = Ramp(0.7f, 1.05f, progress);
  const float zoom = Ramp(0.95f, 1.3f, progress);

  const float toGo = std::max(Distance(body.Position(), bullet->HitPoint()), 0.01f);
  const float fitting = std::clamp(2 * Degrees(std::atan(kQuarryFrame / toGo)), kLongestLens, kWideLens);
  const float lens = Lerp(kWideLens, fitting, zoom);
  Object().Get<Camera>()->fieldOfView = lens;

  // Backing off as the lens lengthens keeps the bullet one size while the quarry grows.
  const float back = std::max(distance * (1 + chase * 0.25f) * HalfHeight(kWideLens) / HalfHeight(lens),
                              chase * (kStandOff - toGo));
  const Vec3 orbit = FromEuler({-6 * (1 - chase), Lerp(kFirstBearing, kLastBearing, swing), 0}) * kForward;
  Object().SetLocalPosition(focus + orbit * back + kChaseOffset * (distance * chase));

  const Vec3 eye = Object().Position();
  const Vec3 toBullet = Normalized(body.WorldPose().Apply(focus) - eye);
  Object().SetForward(Lerp(toBullet, Normalized(bullet->HitPoint() - eye), chase * chase));
}

}  // namespace content
