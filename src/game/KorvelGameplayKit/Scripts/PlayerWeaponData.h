// One weapon of the catalogue: its rig, its price, and how far the player is from owning it.
#pragma once

#include <string>

#include "game/KorvelGameplayKit/Scripts/ItemStatus.h"
#include "platform/scene/Template.h"
#include "platform/ui/Sprite.h"

namespace Korvel {

class PlayerWeaponData {
 public:
  static constexpr const char* REMAININGADSFORUNLOCK_PREFS = "REMAININGADSFORUNLOCK";

  /// Also the preference key of the lock.
  std::string weaponName;
  Sprite weaponSpriteForDisplay;
  /// The whole player rig that carries this weapon.
  Template playerPrefab;
  /// Always unlocked; nothing is ever saved for it.
  bool isFree = false;
  int coinsPrice = 500;
  ItemStatus weaponStatus = ItemStatus::LOCKED;
  /// One of the two below, chosen by `Init`.
  std::string storeID;
  std::string storeIDAndroid;
  std::string storeIDIOS;
  int totalAdsToUnlock = 10;
  int remainingAdsForUnlock = 0;

  /// Chooses `storeID` and loads the video count.
  void Init();
  /// Reloads the lock from the preferences.
  void CheckStatus();
  /// Reloads the lock first.
  bool IsUnlocked();
  void UpdateWeaponStatus(ItemStatus newStatus);
  int GetRemainingAdForUnlock() const { return remainingAdsForUnlock; }
  /// Counts one rewarded video, and unlocks the weapon when none is left to watch.
  void UpdateRemainingAdForUnlock();

 private:
  std::string VideoCountKey() const { return REMAININGADSFORUNLOCK_PREFS + weaponName; }
};

}  // namespace Korvel
