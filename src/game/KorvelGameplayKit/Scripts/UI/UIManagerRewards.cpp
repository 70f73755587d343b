// Rewarded videos. The ads framework reports only that one was watched, so the reward is noted beforehand.
#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Scripts/PlayerWeaponData.h"
#include "game/KorvelGameplayKit/Scripts/Social/GAManager.h"
#include "game/KorvelGameplayKit/Scripts/UI/InAppPopupUI.h"
#include "game/KorvelGameplayKit/Scripts/UI/StoreUI.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"
#include "game/KorvelGameplayKit/Scripts/UI/WeaponLalachUI.h"
#include "game/KorvelRemoteAds/Scripts/AdNetworks.h"
#include "platform/ui/Canvas.h"

namespace Korvel {
namespace {

// In real seconds, like the offer's delay, so a paused game clock does not hold them up.
constexpr float kCanvasReturnDelay = 0.1f;
constexpr float kOfferDelay = 1;

// The reward's name becomes the item id, so this must be called before `videoRewardType` is
// cleared.
void ReportReward(std::string_view currency, int amount, std::string_view itemType, VideoRewardType reward) {
  GAManager::Instance()->NewResourceEvent(ResourceFlow::Source, currency, static_cast<float>(amount),
                                          itemType, NameOf(reward));
}

}  // namespace

// Notes the reward and asks for a video. True means only that the ads framework was there to ask,
// not that a video was shown. False means that another video is pending or that there is no
// framework.
bool UIManager::RequestVideo(VideoRewardType reward, int weaponIndex) {
  const auto ads = KorvelRemoteAds::AdNetworks::Instance();
  // The video on its way pays what was asked for first.
  if (ads && ads->IsRewardedVideoPending()) return false;
  // Noted before the ad is asked for, so that `OnRewardGiven` finds it however soon it is called.
  videoRewardType = reward;
  freeOneTimeWeaponIndex = weaponIndex;
  if (ads) ads->ShowRewardedAd();
  return static_cast<bool>(ads);
}

void UIManager::GetExtraTime() { RequestVideo(VideoRewardType::EXTRA_TIME); }

void UIManager::GetExtraCoins() { RequestVideo(VideoRewardType::COINS); }

void UIManager::GetXCoins() { RequestVideo(VideoRewardType::XCOINS); }

// Changes the promise without asking for a video.
void UIManager::UpdaterRewardType(VideoRewardType newType) { videoRewardType = newType; }

// Pays whatever was noted last and then sets it to `NONE`, so a second call without a new request
// pays nothing. The canvases come back first, whatever the reward.
void UIManager::OnRewardGiven() {
  ToggleUICanvases(true);
  const auto hub = GameplayManager::Instance();
  switch (videoRewardType) {
    case VideoRewardType::EXTRA_TIME:
      hub->RewardExtraTime();
      ReportReward("ExtraTime", 0, "RewardedAD", videoRewardType);
      break;
    case VideoRewardType::COINS:
      hub->AddCoins(kVideoCoins);
      storeUIScript->PlayCoinsUIAnim();
      ReportReward("Coins", kVideoCoins, "RewardedAD", videoRewardType);
      break;
    // Runs as a sequence because its offer waits a second. By then the noted type has been
    // cleared, so the sequence must not rely on it.
    case VideoRewardType::XCOINS: StartSequence(XCoinsRewardCompleted()); break;
    case VideoRewardType::ONETIME_WEAPON:
      // A negative index means that there is no weapon to lend.
      if (freeOneTimeWeaponIndex >= 0) hub->UpdateOneTimePlayerPrefab(freeOneTimeWeaponIndex);
      ReportReward("FreeWeapon", 0, "VideoAdReward", videoRewardType);
      break;
    case VideoRewardType::XADS_FOR_WEAPON_UNLOCK: CountVideoTowardWeapon(); break;
    case VideoRewardType::NONE: break;
  }
  videoRewardType = VideoRewardType::NONE;
}

void UIManager::CountVideoTowardWeapon() {
  const auto& weapons = GameplayManager::Instance()->weaponsData;
  // Such a video can be asked for from the popup or from the store. The popup's flag tells which,
  // and it is lowered at once so that the next video from the store is not counted for the popup's
  // weapon.
  if (XAdsForPermanentGunPopup->xAdsTriggered) {
    XAdsForPermanentGunPopup->xAdsTriggered = false;
    weapons.at(XAdsForPermanentGunPopup->currentPopupWeaponIndex)->UpdateRemainingAdForUnlock();
    XAdsForPermanentGunPopup->UpdateRemainingAdsUI();
    ReportReward("Weapon", 0, "Permanent", videoRewardType);
  } else {
    // From the store, the video counts for the weapon on display, which is then drawn again to
    // show the new remainder.
    const int inView = storeUIScript->GetCurrentIndex();
    weapons.at(inView)->UpdateRemainingAdForUnlock();
    storeUIScript->DisplayWeapon(inView);
  }
}

Sequence UIManager::XCoinsRewardCompleted() {
  // The coins are paid before the wait, so a player who has moved on loses only the offer.
  GameplayManager::Instance()->RewardXCoins();
  co_await WaitRealSeconds(kOfferDelay);
  // A quick player, or one whose video came late, has gone on to the next hunt, and the offer would lie over
  // it.
  if (isLoadingScreenActive || uiState == UIState::LOADING || GameplayManager::Instance()->IsHuntOn())
    co_return;
  beforeLevelCompleteUI->SetActive(false);
  weaponLaalchUI->Object().SetActive(true);
  // If no weapon is left to offer, this opens the completed screen instead.
  weaponLaalchUI->ShowRandomUI(true);
}

void UIManager::ToggleUICanvases(bool show) { StartSequence(WaitAndToggleCanvas(show)); }

Sequence UIManager::WaitAndToggleCanvas(bool show) {
  // Showing waits a tenth of a second, while hiding has no delay.
  if (show) co_await WaitRealSeconds(kCanvasReturnDelay);
  if (uiCanvas) uiCanvas->SetEnabled(show);
  if (storeCanvas) storeCanvas->SetEnabled(show);
}

}  // namespace Korvel
