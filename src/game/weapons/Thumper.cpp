/*
 * Ejects a case alongside the reload and picks the reload clip by whether a round is still loaded.
 */
#include "game/weapons/Thumper.h"

void Thumper::OnCreate() {
  WeaponController::OnCreate();
  muzzle = muzzleLeft;
}

Sequence Thumper::setreload() {
  StartSequence(ejectshell(shellejectdelay));
  return currentammo > 0 ? setreload2() : WeaponController::setreload();
}

void Thumper::ShowMuzzleSmoke(bool show) {
  muzzlesmokeleft->SetActive(show);
  muzzlesmokeright->SetActive(show);
}
