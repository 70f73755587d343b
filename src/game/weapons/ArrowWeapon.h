// What the bow and the crossbow share: one arrow at a time, and every one of them really flies.
#pragma once

#include "game/weapons/WeaponController.h"

class ArrowWeapon : public WeaponController {
 public:
  /// A `Bullet`, and where it sets off.
  Template projectile;
  Ref<SceneObject> projectilePos;
  /// The nocked arrow.
  Ref<SceneObject> arrow;

 protected:
  explicit ArrowWeapon(bool zoomsByDial);

  void Discharge() override;
  Sequence setreload() override;
  bool IsShotRefused() const override;
  bool WantsEmptyClick() const override;
};
