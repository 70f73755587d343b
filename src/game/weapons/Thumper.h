// A break-action double gun. Its cases stay in until it is opened to reload.
#pragma once

#include "game/weapons/WeaponController.h"

class Thumper : public WeaponController {
 public:
  Thumper() : WeaponController({.ejectsAtShot = false}) { currentammo = clipSize = 2; }

  /// For when one barrel is still loaded.
  Clip reload2Anim;
  Sound reload2Sound;
  /// Every shot leaves from here.
  Ref<SceneObject> muzzleLeft;
  Ref<SceneObject> muzzlesmokeleft, muzzlesmokeright;

 protected:
  void OnCreate() override;
  Sequence setreload() override;
  void ShowMuzzleSmoke(bool show) override;

 private:
  Sequence setreload2() { return ReloadWith(reload2Anim, reload2Sound); }
};
