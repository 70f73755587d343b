/*
 * Shows one weapon at a time, with its model, price and stats, and handles selecting, buying and
 * unlocking it. `currentIndex` is the weapon in view, while the hub's `weaponIndex` is the one the
 * player carries; they differ while browsing. Most actions change the index or the weapon's status
 * and then call `UpdateUI`, which redraws the screen from that state. Coins and the catalogue live
 * in the hub, so it must exist before the store is used.
 */
#include "game/KorvelGameplayKit/Scripts/UI/StoreUI.h"

#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Scripts/Names.h"
#include "game/KorvelGameplayKit/Scripts/PlayerWeaponData.h"
#include "game/KorvelGameplayKit/Scripts/Social/GAManager.h"
#include "game/KorvelGameplayKit/Scripts/UI/InAppPopupUI.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIButtonOnClick.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIItem.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Korvel {
namespace {

constexpr float kSparkLifetime = 2;

const auto& Catalogue() { return GameplayManager::Instance()->weaponsData; }

}  // namespace

void StoreUI::OnCreate() {
  UIContainer::OnCreate();
  // Optional: the code that plays a pulse tests it first.
  myAnimator = Object().Get<Animator>();
  HideAll3dWeapons();
}

void StoreUI::Init() {
  // The weapons are initialised before one is shown, and the view starts at the weapon the player
  // carries.
  for (const auto& weapon : Catalogue()) weapon->Init();
  currentIndex = GameplayManager::Instance()->weaponIndex;
  ShowWeaponAtIndex(currentIndex);
}

void StoreUI::UpdateUI() {
  const auto hub = GameplayManager::Instance();
  weaponCamera->SetActive(true);
  selectedText->Object().SetActive(currentIndex == hub->weaponIndex);
  // Pulls an outside index back into the catalogue: with eight weapons, 9 becomes 7 and -2 becomes
  // 0. The catalogue must hold at least one weapon, because the lookup below needs an entry at
  // index 0.
  currentIndex = std::max(0, std::min(currentIndex, static_cast<int>(Catalogue().size()) - 1));
  UpdateCoinsText();

  PlayerWeaponData& weapon = *Catalogue().at(currentIndex);
  ShowWeaponAtIndex(currentIndex);
  weapon.CheckStatus();
  lockImage->SetActive(!weapon.IsUnlocked());
  if (weapon.IsUnlocked()) {
    interactiveItem->UnLockMe(true);
  } else {
    ShowPrices(weapon);
  }
  weaponNameText->text = weapon.weaponName;
  ShowStats();
}

void StoreUI::ShowPrices(const PlayerWeaponData& weapon) {
  // Goes first, so that the affordable case below has the last word on the spend button and the
  // opacity.
  interactiveItem->LockMe(false);
  coinsPriceText->text = std::to_string(weapon.coinsPrice);
  remainingAdsText->text = fmt::format("Remaining Ads: {}", weapon.remainingAdsForUnlock);
  // A balance equal to the price is enough, the same test that `PurchaseWeaponWithCoins` applies.
  if (GameplayManager::Instance()->totalCoins < weapon.coinsPrice) {
    Log::Info("Cunrret selected weapon: {}", weapon.weaponName);
  } else {
    coinsSpendButton->SetEnabled(true);
    interactiveItem->UpdateItemsOpacity(1);
  }
}

void StoreUI::ShowStats() {
  const auto& table = WeaponInfo::weaponsData;
  // A weapon with no row in the table gets default stats instead of a read past its end.
  const WeaponInfo::Stats stats =
      currentIndex < std::ssize(table) ? table[currentIndex] : WeaponInfo::Stats{};
  accuracyInfo.weaponSlider->SetValue(stats.accuracy);
  fireRateInfo.weaponSlider->SetValue(stats.fireRate);
  zoomingInfo.weaponSlider->SetValue(stats.zooming);
  damageInfo.weaponSlider->SetValue(stats.damage);
}

void StoreUI::NextItem() { Browse(1); }

void StoreUI::PreviousItem() { Browse(-1); }

void StoreUI::Browse(int step) {
  const int count = static_cast<int>(Catalogue().size());
  // Adding `count` keeps the sum from going negative before the remainder is taken. With eight
  // weapons, a step back from 0 gives (0 - 1 + 8) % 8 = 7, and a step on from 7 gives 16 % 8 = 0.
  // An empty catalogue is skipped, since the remainder would divide by zero.
  if (count > 0) DisplayWeapon((currentIndex + step + count) % count);
}

void StoreUI::DisplayWeapon(int weaponIndex) {
  currentIndex = weaponIndex;
  UpdateUI();
}

void StoreUI::ShowWeaponAtIndex(int index) {
  // Switches every model, so at most one stays visible. An index that matches no model hides them
  // all, which is how `HideAll3dWeapons` works.
  for (int i = 0; i < std::ssize(weapons); ++i) weapons[i]->SetActive(i == index);
}

void StoreUI::HideAll3dWeapons() { ShowWeaponAtIndex(kNothingInView); }

void StoreUI::SelectWeapon() {
  const auto hub = GameplayManager::Instance();
  // Choosing the carried weapon again changes nothing and plays no pulse.
  if (currentIndex == hub->weaponIndex) return;
  hub->UpdateCurrentPlayerPrefab(currentIndex);
  UpdateUI();
  if (myAnimator) myAnimator->Play(kWeaponSelectedPulse);
}

void StoreUI::PurchaseWeaponWithCoins() {
  const auto hub = GameplayManager::Instance();
  PlayerWeaponData& weapon = *Catalogue().at(currentIndex);
  // Checked again here, so that a press cannot overspend or pay twice for an unlocked weapon.
  if (hub->totalCoins < weapon.coinsPrice || weapon.IsUnlocked()) return;
  GAManager::Instance()->NewResourceEvent(ResourceFlow::Sink, "Coins", static_cast<float>(weapon.coinsPrice),
                                          "Weapon", weapon.storeID);
  WeaponPurchaseEffect();
  // The coins go before `PurchaseWeapon`, whose redraw then shows the reduced balance.
  hub->DeductCoins(weapon.coinsPrice);
  PurchaseWeapon(true);
}

void StoreUI::WeaponPurchaseEffect() {
  weaponPurchaseSound->Play();
  Instantiate(sparkEffect, EffectPos.Get()).DestroyAfter(kSparkLifetime);
}

void StoreUI::PurchaseWeapon(bool select) {
  // The status must change before `UpdateUI`, which would otherwise still show the lock and the
  // price.
  UnlockWeapon(currentIndex);
  UpdateUI();
  if (select) SelectWeapon();
}

void StoreUI::PurchaseWeaponAtIndex(int index) {
  // Brings the granted weapon into view, because `PurchaseWeapon` works on `currentIndex`. The
  // carried weapon stays as it is.
  currentIndex = index;
  PurchaseWeapon(false);
}

void StoreUI::UnlockWeapon(int index) { Catalogue().at(index)->UpdateWeaponStatus(ItemStatus::UNLOCKED); }

void StoreUI::UnlockAllWeapons() {
  for (int i = 0; i < std::ssize(Catalogue()); ++i) {
    UnlockWeapon(i);
    UpdateUI();
  }
}

void StoreUI::WatchXAdsForWeaponUnlock() {
  // The counterpart of the popup's method of the same name, which sets the flag that is cleared
  // here. If the request fails, the flag keeps its value.
  const auto ui = UIManager::Instance();
  // An offer whose video failed would otherwise take this one for its own weapon.
  if (ui->RequestVideo(VideoRewardType::XADS_FOR_WEAPON_UNLOCK))
    ui->XAdsForPermanentGunPopup->xAdsTriggered = false;
}

bool StoreUI::AreAllWeaponsUnlocked() const {
  // An empty catalogue also counts as fully unlocked.
  return std::ranges::all_of(Catalogue(), [](const auto& weapon) { return weapon->IsUnlocked(); });
}

void StoreUI::PlayCoinsUIAnim() {
  // The new total is written before the pulse starts, and also when there is no animator.
  UpdateCoinsText();
  if (myAnimator) myAnimator->Play(kCoinsGetPulse);
}

void StoreUI::UpdateCoinsText() {
  totalCoinsText->text = std::to_string(GameplayManager::Instance()->totalCoins);
}

}  // namespace Korvel
