// A hunting bow: aiming draws it, and lowering it lets the string down again.
#pragma once

#include "game/weapons/ArrowWeapon.h"

class bow : public ArrowWeapon {
 public:
  bow() : ArrowWeapon(/*zoomsByDial=*/false) {}

  Clip aimAnim, unaimAnim;
  Sound aimSound;

 protected:
  void UpdateMechanism(Stance stance) override;
  void OnReadied() override { lastaiming = false; }

 private:
  Sequence doaim(bool isaiming);

  bool lastaiming = false;
};
