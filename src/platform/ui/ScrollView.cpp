/*
 * Keeps the scroll as a fraction of the slack, the length by which the content exceeds the view,
 * and derives the content's position from it. Drags and the wheel change the fraction through
 * ScrollBy, while OnFrame turns each frame's drag travel into a speed and spends it as a glide
 * once no press is left.
 */
#include "platform/ui/ScrollView.h"

#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"

namespace {

constexpr float kWheelStep = 120;
/// The share of a flick's speed that is left after a second.
constexpr float kGlideLeft = 0.03f;
constexpr float kStandstill = 8;
/// How quickly the measured speed follows the hand, per second.
constexpr float kSpeedResponse = 20;

}  // namespace

void ScrollView::SetNormalizedPosition(float position) {
  position_ = Clamp01(position);
  speed_ = 0;
  // While hidden only the fraction is kept, and OnEnable places the content by it.
  if (IsLive()) PlaceContent();
}

void ScrollView::OnPointerDown(const PointerEvent&) {
  // Counted rather than flagged, so that with two fingers down the glide waits for the last to
  // lift.
  ++presses_;
  speed_ = 0;
}

void ScrollView::OnPointerUp(const PointerEvent&) { --presses_; }

void ScrollView::OnDrag(const PointerEvent& event) {
  const float distance = (axis == Axis::Horizontal ? -event.delta.x : event.delta.y) / Canvas::ScaleFactor();
  draggedThisFrame_ += distance;
  ScrollBy(distance);
}

void ScrollView::OnWheel(float notches) {
  speed_ = 0;
  ScrollBy(-notches * kWheelStep);
}

void ScrollView::OnEnable() {
  Object().Get<UiRect>()->clipsChildren = true;
  speed_ = draggedThisFrame_ = 0;
  if (content) content->Layout();
  PlaceContent();
}

void ScrollView::OnFrame() {
  const float seconds = Time::UnscaledDelta();
  if (presses_ > 0 && seconds > 0) {
    // A frame without travel pulls the speed toward 0, so a hand that rests before lifting leaves
    // no glide.
    speed_ = Lerp(speed_, draggedThisFrame_ / seconds, kSpeedResponse * seconds);
  } else if (std::abs(speed_) > kStandstill) {
    ScrollBy(speed_ * seconds);
    // The power makes the decay independent of the frame rate: two half seconds leave the same
    // 0.03 as one whole.
    speed_ *= std::pow(kGlideLeft, seconds);
  }
  draggedThisFrame_ = 0;
  // The view or its content may have changed size.
  PlaceContent();
}

float ScrollView::Slack() const {
  if (!content) return 0;
  const Vec2 slack = content->Local().Size() - Object().Get<UiRect>()->Local().Size();
  return std::max(axis == Axis::Horizontal ? slack.x : slack.y, 0.0f);
}

void ScrollView::ScrollBy(float distance) {
  // Also keeps the division below from dividing by zero.
  if (Slack() <= 0) return;
  position_ = Clamp01(position_ + distance / Slack());
  PlaceContent();
}

void ScrollView::PlaceContent() {
  if (!content) return;
  const Rect view = Object().Get<UiRect>()->Local();
  const Vec2 anchor = view.At(glm::mix(content->anchorMin, content->anchorMax, content->pivot));
  const Vec3 before = content->Object().LocalPosition();
  Vec3 offset = before;
  if (axis == Axis::Horizontal) {
    offset.x = view.min.x - position_ * Slack() - content->Local().min.x - anchor.x;
  } else {
    // With a view 100 high and content 300, the slack is 200: at 0 the tops meet, at 1 the content
    // stands 200 higher and the bottoms meet.
    offset.y = view.max.y + position_ * Slack() - content->Local().max.y - anchor.y;
  }
  if (offset != before) content->Object().SetLocalPosition(offset);
}
