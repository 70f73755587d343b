/*
 * Passes a click on only while the button is usable, and picks its look from its state for each
 * drawn frame.
 */
#include "platform/ui/Button.h"

#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"

namespace {

constexpr Button::Look kHovered{kWhite, 1.035f};
constexpr Button::Look kPressed{{0.86f, 0.86f, 0.86f, 1}, 0.96f};
constexpr Button::Look kDisabled{{0.56f, 0.6f, 0.6f, 1}, 1};
constexpr float kScalePerSecond = 0.9f;

}  // namespace

Ref<Image> Button::GetImage() const { return Object().Get<Image>(); }

void Button::OnPointerClick(const PointerEvent&) {
  if (IsUsable()) onClick.Raise();
}

Button::Look Button::NextLook(bool hovered) {
  // The order sets the priority: a button that is not interactable looks dull even while pressed
  // or hovered.
  const Look wanted = !interactable              ? kDisabled
                      : presses_ > 0 || heldDown ? kPressed
                      : hovered                  ? kHovered
                                                 : Look{};
  // Only the scale is eased, the tint switches at once. From 1 to 0.96 takes about 0.044 s,
  // whatever the time scale.
  scale_ = MoveTowards(scale_, wanted.scale, kScalePerSecond * Time::UnscaledDelta());
  return {wanted.tint, scale_};
}
