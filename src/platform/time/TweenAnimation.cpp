/*
 * Swings an object's local scale between its rest and `scale`; the stored rest scale doubles as
 * the playing flag.
 */
#include "platform/time/TweenAnimation.h"

#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"

void TweenAnimation::Play() {
  // A second call in mid-pulse would otherwise take a swollen scale for the rest one.
  if (IsPlaying()) return;
  restScale_ = Object().LocalScale();
  elapsed_ = 0;
}

void TweenAnimation::Rewind() {
  if (restScale_) Object().SetLocalScale(*restScale_);
  restScale_.reset();
}

void TweenAnimation::OnFrame() {
  if (!restScale_) return;
  elapsed_ = std::fmod(elapsed_ + Time::Delta(), 2 * seconds);
  // A triangle wave: with `seconds` at 0.15, an elapsed 0.075 gives 0.5, 0.15 gives 1 and 0.225
  // gives 0.5 again.
  const float height = 1 - std::abs(elapsed_ / seconds - 1);
  Object().SetLocalScale(*restScale_ + (scale - *restScale_) * Eased(ease, height));
}
