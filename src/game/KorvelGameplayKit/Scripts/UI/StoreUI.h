// The weapon store: browse the hub's weapons, and select, buy or watch videos for the one in view.
//
// It keeps no catalogue. Prices and locks are the weapon assets', the coins and the choice are the hub's.
#pragma once

#include <vector>

#include "game/KorvelGameplayKit/Scripts/UI/UIContainer.h"
#include "game/KorvelGameplayKit/Scripts/UI/WeaponInfo.h"
#include "platform/scene/Template.h"

class Animator;
class AudioSource;
class Text;

namespace Korvel {

class PlayerWeaponData;
class UIButtonOnClick;

class StoreUI : public UIContainer {
 public:
  /// One model for each of the hub's weapons, and the camera that films them.
  std::vector<Ref<SceneObject>> weapons;
  Ref<SceneObject> weaponCamera;
  Ref<Text> totalCoinsText;
  Ref<UIButtonOnClick> coinsSpendButton;
  Ref<Text> coinsPriceText;
  /// Shown on the weapon that is selected for play.
  Ref<Text> selectedText;
  Ref<Text> remainingAdsText;
  Ref<Text> weaponNameText;
  WeaponInfo accuracyInfo, fireRateInfo, zoomingInfo, damageInfo;
  Ref<SceneObject> lockImage;
  Template sparkEffect;
  Ref<SceneObject> EffectPos;
  Ref<AudioSource> weaponPurchaseSound;

  void Init() override;
  void UpdateUI() override;
  void NextItem() override;
  void PreviousItem() override;

  /// Shows that model alone.
  void ShowWeaponAtIndex(int index);
  /// Brings that weapon into view.
  void DisplayWeapon(int weaponIndex);
  void HideAll3dWeapons();

  void SelectWeapon();
  void PurchaseWeaponWithCoins();
  void WeaponPurchaseEffect();
  /// Unlocks the weapon in view for nothing.
  void PurchaseWeapon(bool select);
  /// Brings that weapon into view and unlocks it, without selecting it.
  void PurchaseWeaponAtIndex(int index);
  void UnlockWeapon(int index);
  void UnlockAllWeapons();
  void WatchXAdsForWeaponUnlock();
  bool AreAllWeaponsUnlocked() const;

  void PlayCoinsUIAnim();
  void UpdateCoinsText();

 protected:
  void OnCreate() override;

 private:
  void Browse(int step);
  void ShowPrices(const PlayerWeaponData& weapon);
  void ShowStats();

  Ref<Animator> myAnimator;
};

}  // namespace Korvel
