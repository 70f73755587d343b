/*
 * Shows one weapon's picture and turns the popup's controls into store visits or video requests.
 * `currentPopupWeaponIndex` ties it together: showing a weapon sets it, and the ad text, the store
 * link and the one-level loan read it.
 */
#include "game/KorvelGameplayKit/Scripts/UI/InAppPopupUI.h"

#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Scripts/Names.h"
#include "game/KorvelGameplayKit/Scripts/PlayerWeaponData.h"
#include "game/KorvelGameplayKit/Scripts/UI/StoreUI.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Korvel {

void InAppPopupUI::ShowWeaponAtIndex(int index) {
  currentPopupWeaponIndex = index;
  weaponImg->sprite = weaponSprites.at(index);
  weaponImg->Object().SetActive(true);
}

void InAppPopupUI::ShowRandomWeapon() {
  const auto& weapons = GameplayManager::Instance()->weaponsData;
  std::vector<int> locked;
  for (int i = 0; i < std::ssize(weapons); ++i) {
    if (!weapons[i]->IsUnlocked()) locked.push_back(i);
  }
  // `locked` holds catalogue indices, so the pick can be used directly: if only weapons 2 and 5
  // are locked, the result is 2 or 5.
  const int index = Random::Pick(locked);
  Log::Info("currentPopupWeaponIndex: {}", index);
  ShowLalachWeaponAtIndex(index);
}

void InAppPopupUI::ShowLalachWeaponAtIndex(int weaponIndex) {
  // Must come first, since `UpdateRemainingAdsUI` looks up the weapon through the index set here.
  ShowWeaponAtIndex(weaponIndex);
  UpdateRemainingAdsUI();
}

void InAppPopupUI::UpdateRemainingAdsUI() {
  // Popups without this label stop here, which leaves their `watchAdButton` as it was too.
  if (!remainingAdsText) return;
  PlayerWeaponData& weapon = *GameplayManager::Instance()->weaponsData.at(currentPopupWeaponIndex);
  const bool locked = !weapon.IsUnlocked();
  remainingAdsText->text =
      locked ? fmt::format("Watch {} ads to unlock permanently", weapon.remainingAdsForUnlock)
             : "This weapon is unlocked";
  if (watchAdButton) watchAdButton->SetActive(locked);
}

void InAppPopupUI::OnClick() {
  const auto ui = UIManager::Instance();
  ui->UpdateUI(UIState::STORE);
  ui->storeUIScript->DisplayWeapon(currentPopupWeaponIndex);
  Object().SetActive(false);
  Scenes::Load(kMainMenuScene);
}

void InAppPopupUI::GetOneTimeWeapon() {
  UIManager::Instance()->RequestVideo(VideoRewardType::ONETIME_WEAPON, currentPopupWeaponIndex);
}

void InAppPopupUI::WatchXAdsForWeaponUnlock() {
  // Set only when the request succeeds. The request names no weapon, so this flag tells the
  // popup's video from the store's.
  if (UIManager::Instance()->RequestVideo(VideoRewardType::XADS_FOR_WEAPON_UNLOCK)) xAdsTriggered = true;
}

}  // namespace Korvel
