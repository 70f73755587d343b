#include "game/weapons/PlayerInput.h"

#include "game/KorvelGameplayKit/Utils/BulletCam.h"
#include "platform/input/TouchControls.h"

void PlayerInput::MobileControls() {
  vertical_ = TouchControls::Axis("Vertical");
  horizontal_ = TouchControls::Axis("Horizontal");
  camY_ = TouchControls::RawAxis("Mouse Y");
  camX_ = TouchControls::RawAxis("Mouse X");
  fire_ = TouchControls::KeyDown(TouchKey::F) || TouchControls::KeyHeld(TouchKey::F);
  reload_ = TouchControls::KeyDown(TouchKey::R);
  // The bullet camera takes the controls away. The hunter stays at his sight, to see the animal fall.
  if (BulletCam::IsFollowingBullet()) return;
  aim_ = TouchControls::KeyDown(TouchKey::A) || TouchControls::KeyHeld(TouchKey::A);
}
