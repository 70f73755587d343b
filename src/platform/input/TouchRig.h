// The root of the player's controls. While it is live, the virtual controls work and the mouse is captured.
#pragma once

#include "platform/input/CapturesMouse.h"

class TouchRig : public CapturesMouse {
 public:
  /// The stick, pad and buttons: shown only while a touch screen is in use.
  Ref<SceneObject> onScreenControls;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
};
