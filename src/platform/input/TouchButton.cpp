/*
 * Records the button's state and passes it to TouchControls and the highlight.
 */
#include "platform/input/TouchButton.h"

#include "platform/scene/SceneObject.h"

void TouchButton::Hold(bool held) {
  held_ = held;
  TouchControls::SetAction(action, held);
  if (highlight) highlight->SetActive(held);
}
