/*
 * Keeps the tweens in one class-wide list and moves them on with each `AdvanceAll`. A setup call
 * appends a tween, which the chained calls then fill in. Each pass adds the frame's game time,
 * writes the eased value to the object, and drops the tween once it has arrived or its object is
 * gone.
 */
#include "platform/time/Tween.h"

#include <list>

#include "platform/core/ClassWide.h"
#include "platform/core/Guard.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"

namespace {
// A list, because a completion may append tweens while `Advance` is still running in one, and
// neither that tween nor the iterator may be invalidated.
ClassWide<std::list<Tween>> tweens;
}

float Eased(Ease ease, float t) {
  // Draws back by a tenth of the way before it sets off.
  constexpr float kOvershoot = 1.70158f;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::OutQuad: return t * (2 - t);
    // At t = 0.42 this is 0.176 * (1.135 - 1.702), about -0.1; at 1 it is exactly the goal.
    case Ease::InBack: return t * t * ((kOvershoot + 1) * t - kOvershoot);
  }
  return t;
}

Tween& Tween::Move(SceneObject& object, Vec3 to, float seconds) {
  return Start(object, Property::Position, to, seconds);
}

Tween& Tween::Scale(SceneObject& object, Vec3 to, float seconds) {
  return Start(object, Property::Scale, to, seconds);
}

Tween& Tween::Start(SceneObject& object, Property property, Vec3 to, float seconds) {
  Tween& tween = tweens->emplace_back();
  tween.object_ = object;
  tween.property_ = property;
  tween.to_ = to;
  tween.seconds_ = seconds;
  return tween;
}

Tween& Tween::After(float delay) {
  // Time counts up from minus the delay, so the motion begins when `elapsed_` reaches 0.
  elapsed_ = -delay;
  return *this;
}

Tween& Tween::With(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::Then(std::function<void()> onComplete) {
  onComplete_ = std::move(onComplete);
  return *this;
}

void Tween::AdvanceAll() {
  auto tween = tweens->begin();
  // Tweens started by a completion begin in the next frame.
  for (size_t left = tweens->size(); left > 0; --left) {
    tween = tween->Advance() ? std::next(tween) : tweens->erase(tween);
  }
}

bool Tween::Advance() {
  if (!object_) return false;
  elapsed_ += Time::Delta();
  if (elapsed_ < 0) return true;

  const bool moves = property_ == Property::Position;
  // Read on the first frame past the delay, not in `Start`, so whatever moved the object meanwhile
  // is taken into account.
  if (!std::exchange(begun_, true)) from_ = moves ? object_->Position() : object_->LocalScale();
  const bool finished = elapsed_ >= seconds_;
  // A finished tween lands on `to_` exactly, and one of 0 seconds never gets to the division.
  const Vec3 value = finished ? to_ : from_ + (to_ - from_) * Eased(ease_, elapsed_ / seconds_);
  if (moves) {
    object_->SetPosition(value);
  } else {
    object_->SetLocalScale(value);
  }

  // Runs after the last value is set, so the completion finds the object in its final place.
  if (finished && onComplete_) Guard(object_.Get(), "a tween's completion", onComplete_);
  return !finished;
}
