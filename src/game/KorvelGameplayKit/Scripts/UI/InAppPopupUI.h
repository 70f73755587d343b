// A popup that puts one weapon in front of the player outside the store.
//
// The same component is the offer after a failure, an achievement's prize, the loan for one level and the
// unlock by videos: they differ only in the controls that they carry.
#pragma once

#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Sprite.h"

class Image;
class Text;

namespace Korvel {

class InAppPopupUI : public Component {
 public:
  Ref<Image> weaponImg;
  /// One picture for each of the hub's weapons.
  std::vector<Sprite> weaponSprites;
  /// Both optional.
  Ref<Text> remainingAdsText;
  Ref<SceneObject> watchAdButton;

  int currentPopupWeaponIndex = 0;
  /// An achievement has granted its weapon, and the next level end shows this popup.
  bool achievementJustUnlocked = false;
  /// The video now playing counts toward this popup's weapon, not the store's.
  bool xAdsTriggered = false;

  void ShowWeaponAtIndex(int index);
  /// Offers one of the locked weapons, of which there must be one.
  void ShowRandomWeapon();
  /// Offers a weapon with the number of videos that it still takes.
  void ShowLalachWeaponAtIndex(int weaponIndex);
  void UpdateRemainingAdsUI();
  int GetCurrentPopupWeaponIndex() const { return currentPopupWeaponIndex; }

  // For controls.

  /// Leaves the level for the store, with the offered weapon in view.
  void OnClick();
  void GetOneTimeWeapon();
  void WatchXAdsForWeaponUnlock();
};

}  // namespace Korvel
