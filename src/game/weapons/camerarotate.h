// Tilts the player's view up and down, and takes the kicks of shots and wounds.
#pragma once

#include "game/weapons/LookControl.h"

class camerarotate : public LookControl {
 public:
  static constexpr float kStartPitch = 15;

  float sensitivityY = 6;
  float minimumY = -70;
  float maximumY = 70;
  /// The pitch in degrees; positive looks up.
  float rotationY = 0;

  /// Kicks the view upward, for good. Also answers the message "dorecoil".
  void dorecoil(float recoil);

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
};
