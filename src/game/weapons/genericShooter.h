// A self-loading rifle with an optical sight that follows the scope dial.
#pragma once

#include "game/weapons/WeaponController.h"

class genericShooter : public WeaponController {
 public:
  genericShooter() : WeaponController({.aimsByAxis = true, .zoomsByDial = true}) {}

  /// Aiming shows the scope overlay in place of the model.
  bool hideAimObjects = false;

 protected:
  bool UsesScopeView() const override { return hideAimObjects; }
  bool WantsEmptyClick() const override;
};
