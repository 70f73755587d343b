// The one object through which the game asks for ads.
//
// It owns an adapter for each network, and decides from the remote values whether an ad shows and which
// network gets the first try. Every request is fire and forget: all that ever comes back is `OnRewardGiven`.
// It lives as long as its object, so it belongs under a root that is kept.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/KorvelRemoteAds/Scripts/AdNetwork.h"
#include "game/KorvelRemoteAds/Scripts/DynamicAd.h"
#include "game/KorvelRemoteAds/Scripts/Singleton.h"

class Camera;
class Canvas;
class Text;

namespace admob {
enum class AppState;
}

namespace KorvelRemoteAds {

struct FirebaseRCBool;
struct FirebaseRCJSON;
struct FirebaseRCString;

class AdNetworks : public Singleton<AdNetworks> {
 public:
  /// Networks in the order they are tried.
  using Order = std::vector<Ref<AdNetwork>>;
  using RemoteSwitch = std::shared_ptr<FirebaseRCBool>;
  using RemoteOrder = std::shared_ptr<FirebaseRCString>;

  static constexpr std::string_view REMOVEADS_PREF = "REMOVE_ADS";

  /// Once for each video that the player has watched far enough.
  static inline ClassWide<Event<>> OnRewardGiven;
  static inline ClassWide<Event<>> OnRewardedAdNotAvailable;
  static inline ClassWide<Event<>> OnRewardedAdClosed;

  /// AdMob serves its test units in place of ours.
  bool enableTestAds = false;
  /// Found among the descendants on creation.
  Ref<AdNetwork> applovinHandler;
  Ref<AdNetwork> admobHandler;
  /// These hold unless the remote orders replace them.
  Order appOpenAdSequence, bannerSimpleAdSequence, bannerRectAdSequence, rewardedAdSequence;

  Ref<Canvas> adLoadingCanvas;
  Ref<SceneObject> rewardedLoadingUI;
  Ref<Text> adInfoText;
  Ref<SceneObject> closeButton;
  Ref<SceneObject> interstitialLoadingUI;
  Ref<Text> adLoadingTimeText;

  RemoteSwitch showAllAdsRC, showAllAdsRCAmazon;
  RemoteSwitch showAppOpenRC, showAppOpenRCAmazon;
  RemoteSwitch showBannerSimpleRC, showBannerSimpleRCAmazon;
  RemoteSwitch showBannerRectRC, showBannerRectRCAmazon;
  /// Whether the switches above apply at all, and whether the orders below do as well.
  RemoteSwitch enableRC, enableRCAmazon;
  RemoteSwitch enableRCSequence, enableRCSequenceAmazon;
  RemoteOrder appOpenSequenceRC, appOpenSequenceRCAmazon;
  RemoteOrder bannerSimpleSequenceRC, bannerSimpleSequenceRCAmazon;
  RemoteOrder bannerRectSequenceRC, bannerRectSequenceRCAmazon;
  RemoteOrder rewardedSequenceRCAndroid, rewardedSequenceRCAmazon;
  std::shared_ptr<FirebaseRCJSON> dynamicAdRC;
  /// The placement settings in force.
  DynamicAd dynamicAd;

  /// Once, when the remote values have settled.
  void InitializeNetworks(std::shared_ptr<const AdSettings> settings);
  bool IsInitialized() const { return isInitialized; }
  /// Turns off every ad but the rewarded ones, for good.
  void RemoveAdPurchased();

  // For the adapters, once their SDK runs. Each asks the flagged networks, if the format is switched on.

  void RequestNewAppOpenAd(bool applovin, bool admob);
  void RequestSimpleBannerAd(bool applovin, bool admob);
  void RequestBannerRectAd(bool applovin, bool admob);
  void RequestNewRewardedAd(bool applovin, bool admob);
  void RequestNewStaticInterstitialAd();

  void ShowBannerSimpleAd(bool show);
  void ShowBannerRectAd(bool show);
  void ShowAppOpenAd();
  /// The game has no place for a native ad, so these two do nothing.
  void RequestNativeAd() {}
  void ShowNativeAd(bool /*show*/) {}

  // Interstitials.

  void ShowInterstitialAdMainmenu();
  void ShowInterstitialAdLevelSelection();
  void ShowInterstitialAdPause();
  void ShowInterstitialAdLevelEnd();
  void ShowInterstitialAdOnDemand();

  void StartIdleTimeCounting();
  void StopIdleTimeAdCounting();
  void StartGameplayBreakTimeCounting();
  void StopGameplayBreakTimeAdCounting();
  Sequence GameBreakAdCounting(float maxBreakTime);
  /// That timer has run out and has not been started again.
  bool IsIdleTimeAdTriggered() const { return isIdleTimeAdTriggered; }
  bool IsGameplayBreakAdTriggered() const { return isGameplayBreakAdTriggered; }

  // Rewarded videos, which show whatever the switches say.

  /// Does nothing while an earlier video is still being looked for or shown, so that impatient clicks
  /// do not queue videos that pay nothing.
  void ShowRewardedAd();
  /// A video asked for is being looked for or shown.
  bool IsRewardedVideoPending() const { return rewardedVideoPending; }
  /// For the wait panel's close button: gives up without an ad.
  void CancelRewardedWait();
  void RewardUser();
  /// For the networks' rewarded ads: the one on show has closed, failed to open or gone away. Does nothing
  /// once the manager itself has gone.
  static void EndRewardedVideo() {
    if (const auto ads = Instance()) ads->rewardedVideoPending = false;
  }

  // Developer and consent tools.

  void InitializeAdmobHandler();
  void ShowGDPRConsent();
  void ShowMaxDebugger();
  void ShowAdmobInspector();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  using Slots = std::vector<Ref<BaseInterstitialAd>>;

  /// Seconds of game time for which coming back to the app brings no app-open ad.
  static constexpr float kCooldownAfterAd = 30;
  static constexpr float kCooldownAfterRewarded = 50;

  void UpdateRemoteData();
  void UpdatePlacements();
  Order GetAdNetworkSequenceFromStringArray(const std::vector<std::string>& names) const;
  /// Ads other than rewarded ones may be requested and shown.
  bool AdsAllowed() const { return !removeAdsPurchased && showAllAds && isInitialized; }
  void AskNetworks(bool applovin, bool admob, void (AdNetwork::*request)());
  void HideAllBanners();
  static void ShowBanner(BannerType type, const Order& order);

  void OnAppStateChanged(admob::AppState state);
  void HoldBackAppOpen(float cooldown);
  Sequence WaitForInterstitialCheckToNotShowAppOpen();

  bool SkipDynamicAd(RemoteDynamicAd& placement) const;
  void ShowPlacement(std::string_view title, const RemoteDynamicAd& placement, const Order& order,
                     bool showTimerPopup = false);
  Slots GetInterstitialSequenceFromAdNetworks(const Order& order, bool staticFirst) const;
  Sequence ShowInterstitialWithSequences(Slots slots, bool showTimerPopup);
  Sequence ShowAdTimer(float waitTime);
  /// False, with the timer's flag cleared all the same, when the placement skips or the timer runs.
  bool StartAdTimer(SequenceHandle& timer, bool& triggered, RemoteDynamicAd& placement,
                    Sequence (AdNetworks::*count)(float));
  void ShowTimedPlacement(SequenceHandle& timer, bool& triggered, std::string_view title,
                          const RemoteDynamicAd& placement, const Order& order);
  Sequence IdleTimeAdCounter(float maxIdleTime);
  void ShowInterstitialAdIdleTime();
  void ShowInterstitialAdGameplayBreakTime();

  Sequence ShowRewardedAd_SeperateThread();
  bool IsAnyRewardedAvailable() const;
  bool ShowFirstRewarded();
  /// Shows or hides one of the overlay's two panels, and the canvas with it.
  void SetOverlayPanel(SceneObject& panel, bool visible);

  std::shared_ptr<const AdSettings> adSettings;
  bool isInitialized = false;
  bool removeAdsPurchased = false;
  bool enableRemoteConfig = false;
  bool enableRemoteConfigSequence = false;
  bool showAllAds = true;
  bool showAppOpenAds = true;
  bool showBannerSimpleAds = true;
  bool showBannerRectAds = true;
  Order sasMainmenu, sasLevelSelection, sasPause, sasLevelEnd, sasIdleTime, sasGameBreak, sasOnDemand;

  Ref<Camera> canvasCamera;
  int canvasSortingOrder = 0;

  // Named for the iPhone, where they began; they work on every platform.
  bool canShowAppOpenAdIOS = false;
  bool isWaitingForAppopenAdFix = false;
  float appopenWaitTimeToEnableAgainIOS = kCooldownAfterAd;

  SequenceHandle idleTimeCoroutine;
  SequenceHandle gameplayTimeCoroutine;
  bool isIdleTimeAdTriggered = false;
  bool isGameplayBreakAdTriggered = false;
  /// Counts the close button's presses, which end the wait that is running.
  int rewardedWaitsCancelled = 0;
  bool rewardedVideoPending = false;
};

}  // namespace KorvelRemoteAds
