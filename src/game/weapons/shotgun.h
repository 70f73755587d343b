// A pump-action gun, loaded shell by shell: the one weapon that keeps what is left in it when it reloads.
#pragma once

#include "game/weapons/WeaponController.h"

class shotgun : public WeaponController {
 public:
  shotgun() : WeaponController({.aimsByAxis = true}) {}

  Clip pumpAnim, toreloadAnim, reloadonceAnim, reloadlastAnim;
  Sound pumpSound, reloadonceSound, reloadlastSound;
  /// The shell on its way in.
  Ref<SceneObject> handshell;

 protected:
  Sequence setfire() override;
  Sequence setreload() override;
};
