// The player's commands for this frame, sampled from the touch controls for the rest of the rig to read.
#pragma once

#include "platform/scene/Component.h"

class PlayerInput : public Component {
 public:
  float VerticalMovement() const { return vertical_; }
  float HorizontalMovement() const { return horizontal_; }
  float CamY() const { return camY_; }
  float CamX() const { return camX_; }
  bool IsFireButtonPressed() const { return fire_; }
  bool IsReloadButtonPressed() const { return reload_; }
  bool IsAimButtonPressed() const { return aim_; }

  void MobileControls();

 protected:
  void OnFrame() override { MobileControls(); }

 private:
  float vertical_ = 0;
  float horizontal_ = 0;
  float camY_ = 0;
  float camX_ = 0;
  bool fire_ = false;
  bool reload_ = false;
  bool aim_ = false;
};
