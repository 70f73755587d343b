// The ad manager's gated requests, its banners, and app-open ads with their cooldown.
#include "game/KorvelRemoteAds/Scripts/AdNetworks.h"
#include "game/KorvelRemoteAds/Scripts/AdSettings.h"
#include "game/KorvelRemoteAds/Scripts/Admob/AdmobHandler.h"
#include "platform/core/Log.h"

namespace KorvelRemoteAds {

// Callers must have checked isInitialized, directly or through AdsAllowed, because the adapters
// are used here without a null check.
void AdNetworks::AskNetworks(bool applovin, bool admob, void (AdNetwork::*request)()) {
  if (applovin) (*applovinHandler.*request)();
  if (admob) (*admobHandler.*request)();
}

void AdNetworks::RequestNewAppOpenAd(bool applovin, bool admob) {
  if (AdsAllowed() && showAppOpenAds) AskNetworks(applovin, admob, &AdNetwork::RequestNewAppOpenAd);
}

void AdNetworks::RequestSimpleBannerAd(bool applovin, bool admob) {
  if (AdsAllowed() && showBannerSimpleAds) AskNetworks(applovin, admob, &AdNetwork::RequestNewBannerSimple);
}

void AdNetworks::RequestBannerRectAd(bool applovin, bool admob) {
  if (AdsAllowed() && showBannerRectAds) AskNetworks(applovin, admob, &AdNetwork::RequestNewBannerRect);
}

void AdNetworks::RequestNewRewardedAd(bool applovin, bool admob) {
  // Leaves out AdsAllowed on purpose of the rule that rewarded videos ignore the switches: a
  // player who has paid to remove ads can still load them.
  if (isInitialized) AskNetworks(applovin, admob, &AdNetwork::RequestNewRewarded);
}

void AdNetworks::RequestNewStaticInterstitialAd() {
  // This request is not part of the AdNetwork interface, hence the cast to the concrete adapter. A
  // cast to a reference throws if the object is of another type.
  if (AdsAllowed()) dynamic_cast<AdmobHandler&>(*admobHandler).RequestNewInterstitialStatic();
}

void AdNetworks::ShowBannerSimpleAd(bool show) {
  if (!AdsAllowed() || !showBannerSimpleAds) return;
  if (show) return ShowBanner(BannerType::SimpleBanner, bannerSimpleAdSequence);
  // Goes to both adapters rather than through the order, so a banner is hidden even if its network
  // is not listed there.
  applovinHandler->HideBannerSimple();
  admobHandler->HideBannerSimple();
}

void AdNetworks::ShowBannerRectAd(bool show) {
  if (!AdsAllowed() || !showBannerRectAds) return;
  if (show) return ShowBanner(BannerType::BannerRect, bannerRectAdSequence);
  for (const auto& network : bannerRectAdSequence) network->HideBannerRect();
}

void AdNetworks::ShowBanner(BannerType type, const Order& order) {
  if (order.empty()) return;
  // With AppLovin before AdMob and only AdMob loaded, AppLovin is asked to load and hidden, and
  // AdMob shows. With none loaded, every network is asked, the first stays chosen, and its
  // ShowBanner call turns into another request.
  Ref<AdNetwork> chosen = order.front();
  for (const auto& network : order) {
    if (network->IsBannerAvailable(type)) {
      chosen = network;
      break;
    }
    network->RequestNewBanner(type);
  }
  // The others are hidden first, so that two networks' banners of one type are not up together.
  for (const auto& network : order) {
    if (network != chosen) network->HideBanner(type);
  }
  chosen->ShowBanner(type);
}

void AdNetworks::HideAllBanners() {
  for (const auto& network : {applovinHandler, admobHandler}) {
    // Can run before InitializeNetworks has checked the adapters, for instance when the object is
    // disabled early.
    if (!network) continue;
    network->HideBannerSimple();
    network->HideBannerRect();
  }
}

void AdNetworks::ShowAppOpenAd() {
  if (removeAdsPurchased || !showAllAds || !showAppOpenAds) return;
  for (const auto& network : appOpenAdSequence) {
    if (!network) continue;
    if (network->ShowAppOpenAd()) return HoldBackAppOpen(kCooldownAfterAd);
    // A network that could not show is asked to load for a later return to the app, and the next
    // one gets its try. The first success ends the round and starts the hold.
    network->RequestNewAppOpenAd();
  }
}

void AdNetworks::OnAppStateChanged(admob::AppState state) {
  if (!isInitialized || adSettings->IsAmazon()) return;
  const bool foreground = state == admob::AppState::Foreground;
  Log::Info("AdNetworks App state is: {}", foreground ? "Foreground" : "Background");
  if (!foreground) return;

  // The hold's clock starts at the next return to the app, not when the ad opens. After an ad, the
  // first return starts the wait of 30 seconds, further returns during it do nothing, and the
  // first one after it may show an ad again.
  if (canShowAppOpenAdIOS) {
    ShowAppOpenAd();
  } else if (!isWaitingForAppopenAdFix) {
    StartSequence(WaitForInterstitialCheckToNotShowAppOpen());
  }
}

// Closing a full-screen ad brings the app back to the front, which would otherwise bring the next ad.
void AdNetworks::HoldBackAppOpen(float cooldown) {
  canShowAppOpenAdIOS = false;
  appopenWaitTimeToEnableAgainIOS = cooldown;
}

Sequence AdNetworks::WaitForInterstitialCheckToNotShowAppOpen() {
  isWaitingForAppopenAdFix = true;
  co_await WaitSeconds(appopenWaitTimeToEnableAgainIOS);
  canShowAppOpenAdIOS = true;
  isWaitingForAppopenAdFix = false;
}

}  // namespace KorvelRemoteAds
