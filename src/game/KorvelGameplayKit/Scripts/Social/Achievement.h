// The data asset of one achievement: what earns it, and whether a weapon comes with it.
#pragma once

#include <string>
#include <vector>

namespace Korvel {

struct Achievement {
  /// Part of the saved keys, so it never changes.
  std::string name;
  /// Its id on the games service.
  std::string achievementID;

  /// Earned by the lifetime kill total.
  bool birdHuntAchievement = false;
  int unlockOnBirdsHunt = 0;

  /// Earned by starting a level with one of these weapons, named by their short names in any case.
  bool weaponUseAchievement = false;
  std::vector<std::string> weaponsName;

  /// Only a kill-total achievement grants its weapon.
  bool freeWeaponOnComplete = false;
  int weaponIndex = 0;

  void UnlockAchievementWeapon() const;
  bool IsAchievementWeaponUnlocked() const;
  /// A kill total is reported once in a player's life.
  void MarkReported() const;
  bool WasReported() const;
};

}  // namespace Korvel
