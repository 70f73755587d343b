/*
 * Picks the offer from the index of the borrowed weapon that `UIManager` shares: below 0 it offers
 * a random weapon for one level, otherwise the borrowed one for good. When all weapons are
 * unlocked it moves on to the completed screen.
 */
#include "game/KorvelGameplayKit/Scripts/UI/WeaponLalachUI.h"

#include "game/KorvelGameplayKit/Scripts/UI/InAppPopupUI.h"
#include "game/KorvelGameplayKit/Scripts/UI/StoreUI.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"
#include "platform/core/Log.h"
#include "platform/prefs/Prefs.h"

namespace Korvel {

void WeaponLalachUI::OnCreate() {
  if (!Prefs::Has(TRYWEAPONFORONELEVEL_SHOWN_PREF)) Prefs::SetInt(TRYWEAPONFORONELEVEL_SHOWN_PREF, 0);
  currentTryWeaponForOneLevelNo = Prefs::GetInt(TRYWEAPONFORONELEVEL_SHOWN_PREF);
  ShowRandomUI(false);
}

void WeaponLalachUI::ShowRandomUI(bool show) {
  if (show) {
    const auto ui = UIManager::Instance();
    if (!ui->storeUIScript->AreAllWeaponsUnlocked()) {
      ShowOffer();
      return;
    }
    ui->UpdateUI(UIState::LEVEL_COMPLETED);
  }
  HideAllPopups();
}

void WeaponLalachUI::ShowOffer() {
  // A reference, so the reset below reaches the shared value. With 4 in it the player is offered
  // weapon 4 for good, and the -1 left behind makes the next offer a trial again.
  int& borrowed = *UIManager::oneTimeWeaponGotIndex;
  Log::Info("OneTimeWeaponGotIndex: {}", borrowed);
  xAdsForPermanentUI->Object().SetActive(borrowed >= 0);
  tryForOneLevelUI->Object().SetActive(borrowed < 0);
  if (borrowed < 0) {
    tryForOneLevelUI->ShowRandomWeapon();
  } else {
    xAdsForPermanentUI->ShowLalachWeaponAtIndex(borrowed);
    borrowed = -1;
  }
  Prefs::SetInt(TRYWEAPONFORONELEVEL_SHOWN_PREF, currentTryWeaponForOneLevelNo);
}

void WeaponLalachUI::HideAllPopups() {
  tryForOneLevelUI->Object().SetActive(false);
  xAdsForPermanentUI->Object().SetActive(false);
}

}  // namespace Korvel
