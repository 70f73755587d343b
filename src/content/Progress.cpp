#include "content/Progress.h"

#include "content/levels/Levels.h"
#include "content/weapons/WeaponTable.h"
#include "content/weapons/Weapons.h"
#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Scripts/ItemStatus.h"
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

bool IsUnlocked(const SavedValues& values, std::string_view key) {
  return Korvel::ReadItemStatus(values.GetString(key)) == Korvel::ItemStatus::UNLOCKED;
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
