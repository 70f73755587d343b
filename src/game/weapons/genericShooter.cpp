/*
 * Adds a pull on the fire axis to the base class's own reasons for the empty click.
 */
#include "game/weapons/genericShooter.h"

#include "platform/input/Input.h"

bool genericShooter::WantsEmptyClick() const {
  return WeaponController::WantsEmptyClick() || Input::Axis("Fire1") > kAxisPull;
}
