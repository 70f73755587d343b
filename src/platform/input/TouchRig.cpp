/*
 * Ties the virtual controls to the time this component is enabled, and shows the on-screen ones
 * only while touch is in use.
 */
#include "platform/input/TouchRig.h"

#include "platform/input/Input.h"
#include "platform/input/TouchControls.h"
#include "platform/scene/SceneObject.h"

void TouchRig::OnEnable() {
  CapturesMouse::OnEnable();
  TouchControls::SetLive(true);
  // Sets the visibility at once, without waiting for the next frame.
  OnFrame();
}

void TouchRig::OnDisable() {
  CapturesMouse::OnDisable();
  TouchControls::SetLive(false);
}

void TouchRig::OnFrame() {
  if (onScreenControls) onScreenControls->SetActive(Input::IsTouchInUse());
}
