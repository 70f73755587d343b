/*
 * Turns a pointer's place along the rectangle into a value, which SetValue clamps, shows on fill
 * and handle, and then announces if it changed.
 */
#include "platform/ui/Slider.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

void Slider::SetValue(float value) {
  const float before = GetValue();
  value_ = std::clamp(value, minValue, maxValue);
  Show();
  if (value_ != before) onValueChanged.Raise(value_);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!interactable) return;
  const Ref<UiRect> rect = Object().Get<UiRect>();
  const float along = (rect->ToLocal(event.position).x - rect->Local().min.x) / rect->Local().Size().x;
  const float value = Lerp(minValue, maxValue, along);
  // Multiples count from 0, and the clamp comes after: from 1 to 10 in steps of 4, the left edge
  // rounds to 0 and becomes 1.
  SetValue(step > 0 ? std::round(value / step) * step : value);
}

void Slider::Show() {
  const float along = maxValue > minValue ? (GetValue() - minValue) / (maxValue - minValue) : 0;
  if (fill) fill->fillAmount = along;
  if (!handle) return;
  handle->anchorMin.x = handle->anchorMax.x = along;
  handle->Layout();
}
