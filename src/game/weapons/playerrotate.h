// Turns the player's body left and right, within the arc that faces the hunt.
#pragma once

#include "game/weapons/LookControl.h"

class playerrotate : public LookControl {
 public:
  float sensitivityX = 6;
  float minimumX = -75;
  float maximumX = 75;
  /// The yaw in degrees.
  float rotationX = 0;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;
};
