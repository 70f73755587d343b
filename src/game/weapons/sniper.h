// The scoped bolt-action rifle: the bolt is worked after every shot but the clip's last, and after a reload.
#pragma once

#include "game/weapons/WeaponController.h"

class sniper : public WeaponController {
 public:
  sniper() : WeaponController({.zoomsByDial = true, .zoomsWeaponCamera = false}) {}

  /// The narrowest field of view that the scope dial may reach with this rifle.
  float minScopeZoomFOV = 27;
  Clip ejectshellAnim;
  /// The magazine.
  Ref<SceneObject> clipShell;

  Sequence Ejectshell(float waitTime) { return ejectshell(waitTime); }
  Sequence deactivateShell(float waitTime);

 protected:
  Sequence setfire() override;
  Sequence setreload() override;
  bool UsesScopeView() const override { return true; }
  bool WantsEmptyClick() const override { return true; }
  void OnReadied() override;

 private:
  float WorkBolt();
};
