#include "content/Progress.h"

#include "content/levels/Levels.h"
#include "content/weapons/WeaponTable.h"
#include "content/weapons/Weapons.h"
#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "platform/core/Strings.h"
#include "platform/prefs/SavedValues.h"

namespace content {
namespace {

using Korvel::GameplayManager;

/// Counts that start at nothing and grow only as the player plays.
constexpr const char* kEarnedCounts[] = {
    GameplayManager::TOTALCOINS_PREFS,
    GameplayManager::TOTALBIRDS_KILLED,
    GameplayManager::CURRENTPLAYABLESCENE_PREFS,
};

/// As the hub reads a level's or a weapon's state.
bool IsUnlocked(const SavedValues& values, std::string_view key) {
  return values.HasString(key) && EqualsIgnoreCase(values.GetString(key), "UNLOCKED");
}

}  // namespace

bool HoldsProgress(const SavedValues& values) {
  for (const char* count : kEarnedCounts) {
    if (values.GetInt(count) > 0) return true;
  }
  // The first level and the free weapons are open to a new player as well.
  for (int level = 1; level < kLevelCount; ++level) {
    if (IsUnlocked(values, LevelName(level))) return true;
  }
  for (int weapon = 0; weapon < kWeaponCount; ++weapon) {
    if (RowOf(weapon).price > 0 && IsUnlocked(values, RowOf(weapon).name)) return true;
  }
  return false;
}

}  // namespace content
