#include "game/weapons/PlayerInput.h"

#include "platform/input/TouchControls.h"

void PlayerInput::MobileControls() {
  vertical_ = TouchControls::Axis("Vertical");
  horizontal_ = TouchControls::Axis("Horizontal");
  camY_ = TouchControls::RawAxis("Mouse Y");
  camX_ = TouchControls::RawAxis("Mouse X");
  fire_ = TouchControls::KeyDown(TouchKey::F) || TouchControls::KeyHeld(TouchKey::F);
  reload_ = TouchControls::KeyDown(TouchKey::R);
  aim_ = TouchControls::KeyDown(TouchKey::A) || TouchControls::KeyHeld(TouchKey::A);
}
