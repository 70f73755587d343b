// A value in a range, shown by a bar and a handle, and set by pressing or dragging along the rectangle.
#pragma once

#include "platform/core/Event.h"
#include "platform/ui/PointerHandler.h"

class Image;
class UiRect;

class Slider : public PointerHandler {
 public:
  float minValue = 0;
  float maxValue = 1;
  /// The pointer sets whole multiples of this; 0 for any value.
  float step = 0;
  /// Cleared, it only shows its value.
  bool interactable = true;
  /// Each optional: the image that is filled as far as the value, and the child that is anchored there.
  Ref<Image> fill;
  Ref<UiRect> handle;
  /// Raised for every change, also one made by `SetValue`.
  Event<float> onValueChanged;

  float GetValue() const { return std::clamp(value_, minValue, maxValue); }
  /// Keeps it within the range.
  void SetValue(float value);

  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;
  bool TakesDrags() const override { return interactable; }
  bool IsUsable() const override { return interactable; }

 protected:
  void OnEnable() override { Show(); }

 private:
  void Show();

  float value_ = 0;
};
