// A window on a larger child, moved along one axis by dragging and by the wheel. It glides on after a
// flick, and clips all that is under it.
#pragma once

#include "platform/ui/PointerHandler.h"

class UiRect;

class ScrollView : public PointerHandler {
 public:
  enum class Axis { Horizontal, Vertical };

  Axis axis = Axis::Horizontal;
  /// A child of this object. The view sets its position along the axis, whatever its anchors are.
  Ref<UiRect> content;

  /// 0 shows the content's start (its left or its top) and 1 its end. It may be set while hidden.
  float GetNormalizedPosition() const { return position_; }
  void SetNormalizedPosition(float position);

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;
  bool TakesDrags() const override { return true; }

 protected:
  void OnEnable() override;
  void OnFrame() override;

 private:
  /// How much longer the content is than the view, in design units.
  float Slack() const;
  void ScrollBy(float distance);
  void PlaceContent();

  float position_ = 0;
  /// Toward the end, in design units a second.
  float speed_ = 0;
  float draggedThisFrame_ = 0;
  int presses_ = 0;
};
