// A rotary gun. Aiming spins its barrels up, and it fires only at full spin. Its killing shot only slows
// time.
#pragma once

#include "game/weapons/WeaponController.h"

class minigun : public WeaponController {
 public:
  minigun() : WeaponController({.followsBullet = false}) {}

  Ref<SceneObject> barrels;
  Vec3 barrelrotatedirection = kForward;
  /// The motor's own source, and its loop.
  Ref<AudioSource> servoAudioSource;
  Sound servosound;

 protected:
  void UpdateMechanism(Stance stance) override;

 private:
  /// Degrees a second.
  float barrelSpeed_ = 0;
};
