// What sets each weapon apart, as one row of a table.
#pragma once

#include <string_view>

#include "content/sounds/Sounds.h"
#include "content/weapons/WeaponModel.h"

namespace content {

/// Decides the controller, and with it the clips.
enum class Mechanism { BoltAction, SelfLoading, Belt, Rotary, Pump, BreakAction, Crossbow, Bow };

struct WeaponRow {
  /// Shown in the store, and the key of the weapon's saved state.
  std::string_view name;
  /// The name that the hub knows: its `kScopedWeapons` tell by it whether the weapon aims through a scope.
  std::string_view shortName;
  WeaponModel (*makeModel)();
  Mechanism mechanism;
  Sound shot;
  /// 0 is free.
  int price;
  int videosToUnlock;

  /// Of each ray.
  float damage;
  int clip;
  int reserve;
  /// From one shot to the next, and for a reload.
  float shotSeconds;
  float reloadSeconds;
  /// How hard it jumps: 1 for a hunting rifle.
  float kick;
  /// The field of view when aiming; for a bolt-action rifle, the narrowest. 0 leaves it to the scope dial.
  float zoom = 0;
  int rays = 1;
  /// Its bullet sheds a sabot in slow motion.
  bool sabot = false;
};

/// Throws for an index outside the catalogue.
const WeaponRow& RowOf(int weapon);
/// Made when first asked for, and then shared.
const WeaponModel& ModelOf(int weapon);

}  // namespace content
