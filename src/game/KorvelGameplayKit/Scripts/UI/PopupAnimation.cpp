#include "game/KorvelGameplayKit/Scripts/UI/PopupAnimation.h"

#include "platform/time/Time.h"

namespace Korvel {
namespace {

constexpr float kShrinkSpeedUp = 1.5f;
/// The game clock is not trusted in the app's first second.
constexpr double kClockSettled = 1;

}  // namespace

void PopupAnimation::OnEnable() {
  initPosition = Object().Position();
  normalScale = Object().LocalScale().x;
  maxScale = normalScale * (1 + scalePerc);
  if (animateOnEnable) StartSequence(DoPopupAnim());
}

// Hidden in mid-swell, it would take that size for its normal one and grow with every showing.
void PopupAnimation::OnDisable() { SetScale(normalScale); }

Sequence PopupAnimation::DoPopupAnim() {
  float scale = Object().LocalScale().x;
  while (Object().LocalScale().x < maxScale) {
    SetScale(scale += Time::Delta() * animSpeed);
    co_await WaitEndOfFrame();
  }
  SetScale(maxScale);
  while (Object().LocalScale().x > normalScale) {
    SetScale(scale -= Time::Delta() * animSpeed * kShrinkSpeedUp);
    co_await WaitEndOfFrame();
  }
  SetScale(normalScale);

  for (float left = moveTime; move && left > 0;) {
    const float step = Time::Now() < kClockSettled ? Time::UnscaledDelta() : Time::Delta();
    left -= step;
    Object().SetPosition(Object().Position() + Vec3(moveDirection, 0) * moveSpeed * step);
    co_await WaitEndOfFrame();
  }
  if (hideAfterAnim) {
    Object().SetActive(false);
    Object().SetPosition(initPosition);
  }
}

}  // namespace Korvel
