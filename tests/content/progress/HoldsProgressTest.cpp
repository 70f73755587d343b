// What of a save counts as the player's progress, which decides whether a file found at start may be taken
// over its copy.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/Progress.h"
#include "content/levels/Levels.h"
#include "content/weapons/WeaponTable.h"
#include "content/weapons/Weapons.h"
#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "platform/prefs/SavedValues.h"

namespace content {
namespace {

using Korvel::GameplayManager;
using nlohmann::json;

// Takes the first match in the weapon table, so the cases survive a change of prices. If there is
// none, the failure is recorded and the test goes on with an empty name.
std::string WeaponPriced(bool free) {
  for (int weapon = 0; weapon < kWeaponCount; ++weapon) {
    if ((RowOf(weapon).price == 0) == free) return std::string(RowOf(weapon).name);
  }
  ADD_FAILURE() << "no weapon is " << (free ? "free" : "for sale");
  return "";
}

TEST(HoldsProgressTest, EachKindOfProgressCountsOnItsOwnAndOnlyAsTheGameWritesIt) {
  const std::string freeWeapon = WeaponPriced(true);
  const std::string paidWeapon = WeaponPriced(false);
  // Catches a search that stops one row early. Its case expects progress, so the last weapon in
  // the table has to be one with a price.
  const std::string lastWeapon(RowOf(kWeaponCount - 1).name);
  // Each row is a whole save with at most one kind of progress in it, so no kind can lean on
  // another. Numbers count by value: 5.0 is a whole number of coins, while 2.5 and the text
  // "11111" count for nothing. What is open to everyone, the first level and the free weapons,
  // proves nothing, and the case of "unlocked" does not matter.
  const struct {
    const char* what;
    json values;
    bool progress;
  } cases[] = {
      {"nothing", json::object(), false},
      {"settings alone", {{"GRAPHICS_QUALITY", "High"}, {GameplayManager::INTRO_CUTSCENE, 0}}, false},
      {"coins", {{GameplayManager::TOTALCOINS_PREFS, 1}}, true},
      {"coins written as 5.0 by another tool", {{GameplayManager::TOTALCOINS_PREFS, 5.0}}, true},
      {"no coins", {{GameplayManager::TOTALCOINS_PREFS, 0}}, false},
      {"coins as a text", {{GameplayManager::TOTALCOINS_PREFS, "11111"}}, false},
      {"coins in part", {{GameplayManager::TOTALCOINS_PREFS, 2.5}}, false},
      {"kills", {{GameplayManager::TOTALBIRDS_KILLED, 3}}, true},
      {"a level reached", {{GameplayManager::CURRENTPLAYABLESCENE_PREFS, 1}}, true},
      {"the first level open, as it is to everyone", {{LevelName(0), "UNLOCKED"}}, false},
      {"the second level open", {{LevelName(1), "UNLOCKED"}}, true},
      {"the last level open, in other letters", {{LevelName(kLevelCount - 1), "unlocked"}}, true},
      {"the second level locked", {{LevelName(1), "LOCKED"}}, false},
      {"the second level open as a number", {{LevelName(1), 1}}, false},
      {"a free weapon open", {{freeWeapon, "UNLOCKED"}}, false},
      {"a weapon bought", {{paidWeapon, "UNLOCKED"}}, true},
      {"the last weapon bought", {{lastWeapon, "UNLOCKED"}}, true},
      {"a weapon still for sale", {{paidWeapon, "LOCKED"}}, false},
  };
  for (const auto& [what, values, progress] : cases) {
    // The message prints the row's name and its values, since all rows share this one line.
    EXPECT_EQ(HoldsProgress(SavedValues(values)), progress) << what << ": " << values.dump();
  }
}

}  // namespace
}  // namespace content
