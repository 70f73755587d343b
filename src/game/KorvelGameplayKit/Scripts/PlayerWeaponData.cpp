/*
 * Keeps one weapon's lock and its count of videos left in the preferences, under keys built from
 * `weaponName`. `Init` must run before videos are counted, since it loads the number that
 * `UpdateRemainingAdForUnlock` lowers.
 */
#include "game/KorvelGameplayKit/Scripts/PlayerWeaponData.h"

#include "platform/application/Application.h"
#include "platform/prefs/Prefs.h"

namespace Korvel {

void PlayerWeaponData::Init() {
  storeID = Application::Platform() == RuntimePlatform::IPhone ? storeIDIOS : storeIDAndroid;
  // With nothing saved yet, the count starts at the full `totalAdsToUnlock`.
  remainingAdsForUnlock = Prefs::GetInt(VideoCountKey(), totalAdsToUnlock);
}

void PlayerWeaponData::CheckStatus() {
  weaponStatus = isFree ? ItemStatus::UNLOCKED : LoadItemStatus(weaponName);
}

bool PlayerWeaponData::IsUnlocked() {
  CheckStatus();
  return weaponStatus == ItemStatus::UNLOCKED;
}

void PlayerWeaponData::UpdateWeaponStatus(ItemStatus newStatus) {
  if (isFree) return;
  weaponStatus = newStatus;
  SaveItemStatus(weaponName, newStatus);
}

void PlayerWeaponData::UpdateRemainingAdForUnlock() {
  if (IsUnlocked()) return;
  // Never drops below zero: 3 becomes 2, 1 becomes 0, and 0 stays 0, which still unlocks.
  remainingAdsForUnlock = std::max(remainingAdsForUnlock, 1) - 1;
  Prefs::SetInt(VideoCountKey(), remainingAdsForUnlock);
  if (remainingAdsForUnlock == 0) UpdateWeaponStatus(ItemStatus::UNLOCKED);
}

}  // namespace Korvel
