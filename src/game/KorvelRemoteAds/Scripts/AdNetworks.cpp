// The ad manager's life: creation, the remote values, removing ads, and the developer tools.
#include "game/KorvelRemoteAds/Scripts/AdNetworks.h"

#include "game/KorvelRemoteAds/RemoteConfig/Scripts/FirebaseRCBase.h"
#include "game/KorvelRemoteAds/Scripts/AdSettings.h"
#include "game/KorvelRemoteAds/Scripts/Admob/AdmobHandler.h"
#include "game/KorvelRemoteAds/Scripts/Admob/AdmobSupport.h"
#include "game/KorvelRemoteAds/Scripts/AppLovin/AppLovinHandler.h"
#include "platform/prefs/Prefs.h"
#include "platform/rendering/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace KorvelRemoteAds {

void AdNetworks::OnCreate() {
  applovinHandler = Object().GetInChildren<AppLovinHandler>();
  admobHandler = Object().GetInChildren<AdmobHandler>();
  removeAdsPurchased = Prefs::GetInt(REMOVEADS_PREF) == 1;

  // The countdown before a timed interstitial changes the canvas's order and camera, and puts
  // these saved values back when it ends.
  canvasSortingOrder = adLoadingCanvas->sortingOrder;
  canvasCamera = adLoadingCanvas->worldCamera;
  SetOverlayPanel(*interstitialLoadingUI, false);
  SetOverlayPanel(*rewardedLoadingUI, false);
  adLoadingTimeText->text.clear();

  dynamicAd.LoadDefaultValues();
}

void AdNetworks::OnEnable() {
  // Registered under this object, which is the key that OnDisable uses to take the subscription
  // away again.
  AdmobSdk().SubscribeAppState(this,
                               Queued(*this, [this](admob::AppState state) { OnAppStateChanged(state); }));
}

void AdNetworks::OnDisable() {
  AdmobSdk().UnsubscribeAppState(this);
  if (applovinHandler) HideAllBanners();
}

void AdNetworks::OnDestroy() {
  if (applovinHandler) applovinHandler->DestroyAllAdObjects();
  if (admobHandler) admobHandler->DestroyAllAdObjects();
}

void AdNetworks::InitializeNetworks(std::shared_ptr<const AdSettings> settings) {
  Log::Info("AdNetworks: Initializing adnetworks...");
  canShowAppOpenAdIOS = true;
  appopenWaitTimeToEnableAgainIOS = kCooldownAfterAd;
  // Must be stored before the remote values are read, because UpdateRemoteData asks it whether
  // this is an Amazon build.
  adSettings = std::move(settings);
  UpdateRemoteData();

  // Without both adapters isInitialized stays false. The gated requests rely on that, since they
  // use the adapters without checking them for null.
  if (!applovinHandler) return Log::Error("ApplovinHandler is missing!");
  if (!admobHandler) return Log::Error("AdmobHandler is missing!");
  // Both networks get their unit ids before either SDK is started, so that the ids are in place
  // when the first ad is asked for.
  applovinHandler->InitializeData(adSettings);
  admobHandler->InitializeData(adSettings);
  // AdMob is started by AppLovin's adapter, once that network has answered.
  applovinHandler->InitializeSDK();
  // Means that the manager is set up, not that an SDK runs; each adapter keeps its own flag for
  // that.
  isInitialized = true;
}

void AdNetworks::UpdateRemoteData() {
  // Read ahead of the two gates below, so the placements follow the remote text even when the
  // remote switches and orders are turned off.
  UpdatePlacements();

  const bool amazon = adSettings->IsAmazon();
  const auto isOn = [amazon](const RemoteSwitch& usual, const RemoteSwitch& onAmazon) {
    return (amazon ? onAmazon : usual)->GetRemoteValue();
  };
  const auto order = [&](const RemoteOrder& usual, const RemoteOrder& onAmazon) {
    return GetAdNetworkSequenceFromStringArray((amazon ? onAmazon : usual)->GetArrayValue(","));
  };

  enableRemoteConfig = isOn(enableRC, enableRCAmazon);
  enableRemoteConfigSequence = isOn(enableRCSequence, enableRCSequenceAmazon);
  // The gates are nested. With enableRC on and enableRCSequence off, the show switches come from
  // the server while the network orders stay as they were set on the object; with enableRC off,
  // both stay.
  if (!enableRemoteConfig) return;
  showAllAds = isOn(showAllAdsRC, showAllAdsRCAmazon);
  showAppOpenAds = !amazon && showAppOpenRC->GetRemoteValue();
  showBannerSimpleAds = isOn(showBannerSimpleRC, showBannerSimpleRCAmazon);
  showBannerRectAds = isOn(showBannerRectRC, showBannerRectRCAmazon);

  if (!enableRemoteConfigSequence) return;
  // The result replaces the old order even when it is empty, so a text that names no known network
  // leaves the format without one.
  appOpenAdSequence = order(appOpenSequenceRC, appOpenSequenceRCAmazon);
  bannerSimpleAdSequence = order(bannerSimpleSequenceRC, bannerSimpleSequenceRCAmazon);
  bannerRectAdSequence = order(bannerRectSequenceRC, bannerRectSequenceRCAmazon);
  rewardedAdSequence = order(rewardedSequenceRCAndroid, rewardedSequenceRCAmazon);
}

void AdNetworks::UpdatePlacements() {
  // The shipped text lies under the remote one, so that a slip on the server cannot unleash every placement.
  dynamicAd.LoadDefaultValues();
  dynamicAd.ReadJson(dynamicAdRC->GetDefaultValue());
  if (!dynamicAd.ReadJson(dynamicAdRC->GetRemoteValue())) {
    Log::Error("AdNetworks: The placement settings cannot be read, so the defaults stay.");
  }
  dynamicAd.SetupNames();

  const auto order = [this](const RemoteDynamicAd& placement) {
    return GetAdNetworkSequenceFromStringArray(Split(placement.GetSequence(), ","));
  };
  // Worked out only now because each order comes from its placement's own text, which the JSON
  // above may have changed.
  sasMainmenu = order(dynamicAd.mainMenu);
  sasLevelSelection = order(dynamicAd.levelSelection);
  sasPause = order(dynamicAd.pause);
  sasLevelEnd = order(dynamicAd.levelEnd);
  sasIdleTime = order(dynamicAd.idleTime);
  sasGameBreak = order(dynamicAd.gameplayBreak);
  sasOnDemand = order(dynamicAd.onDemand);
}

AdNetworks::Order AdNetworks::GetAdNetworkSequenceFromStringArray(
    const std::vector<std::string>& names) const {
  // Matches by part of the name and ignores case, so stray spaces do no harm: "AdMob, other,
  // applovin" gives AdMob, then AppLovin. Unknown names and missing adapters are dropped, which
  // keeps nulls out of the result; a name given twice is tried twice.
  Order order;
  for (const std::string& name : names) {
    Ref<AdNetwork> network;
    if (ContainsIgnoreCase(name, "applovin")) {
      network = applovinHandler;
    } else if (ContainsIgnoreCase(name, "admob")) {
      network = admobHandler;
    }
    if (network) order.push_back(network);
  }
  return order;
}

void AdNetworks::RemoveAdPurchased() {
  Prefs::SetInt(REMOVEADS_PREF, 1);
  // Has to be set before the timers are stopped. Stopping a running break timer starts the idle
  // timer again, and this flag is what makes that start refuse. The stored value brings the flag
  // back in OnCreate on the next run.
  removeAdsPurchased = true;
  HideAllBanners();
  StopGameplayBreakTimeAdCounting();
  StopIdleTimeAdCounting();
}

void AdNetworks::SetOverlayPanel(SceneObject& panel, bool visible) {
  panel.SetActive(visible);
  adLoadingCanvas->Object().SetActive(visible);
}

void AdNetworks::InitializeAdmobHandler() { admobHandler->InitializeSDK(); }
void AdNetworks::ShowGDPRConsent() { applovinHandler->LoadAndShowCmpFlow(); }
void AdNetworks::ShowMaxDebugger() { applovinHandler->ShowDebugger(); }
void AdNetworks::ShowAdmobInspector() { admobHandler->ShowAdInspector(); }

}  // namespace KorvelRemoteAds
