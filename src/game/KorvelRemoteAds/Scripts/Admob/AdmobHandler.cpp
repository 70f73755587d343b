/*
 * Passes the manager's calls on to one AdMob wrapper per format. InitializeData gives the wrappers
 * their unit ids and must run before StartSDK, because the SDK's answer leads straight to the
 * first requests. Those go out through the manager and not directly to the wrappers. Later
 * requests and shows pass the inherited BeginRequest and BeginShow, which decide whether a wrapper
 * is reached.
 */
#include "game/KorvelRemoteAds/Scripts/Admob/AdmobHandler.h"

#include "game/KorvelRemoteAds/Scripts/AdNetworks.h"
#include "game/KorvelRemoteAds/Scripts/Admob/AdmobSupport.h"
#include "platform/core/Log.h"

namespace KorvelRemoteAds {

void AdmobHandler::InitializeData(std::shared_ptr<const AdSettings> settings) {
  adSettings = std::move(settings);
  bannerSimpleAd->SetupBanner(*adSettings, "BannerSimple_Admob", BannerType::SimpleBanner);
  bannerRectAd->SetupBanner(*adSettings, "BannerRect_Admob", BannerType::BannerRect);
  interstitialAd->SetupInterstitial(*adSettings, "Interstitial_Admob", /*isStatic=*/false);
  interstitialAdStatic->SetupInterstitial(*adSettings, "InterstitialStatic_Admob", /*isStatic=*/true);
  rewardedAd->SetupRewarded(*adSettings, "Rewarded_Admob");
  nativeAd->SetupNative(*adSettings);
  // On Amazon the app-open wrapper keeps its empty id, so a request that reaches it loads nothing
  // and logs an error.
  if (!adSettings->IsAmazon()) appOpenAd->SetupAppOpenAd(*adSettings, "AppOpen_Admob");
}

void AdmobHandler::StartSDK() {
  AdmobSdk().Initialize(Queued(*this, [this](auto status) { OnSDKInitialized(status); }));
}

void AdmobHandler::OnSDKInitialized(const admob::InitializationStatus& status) {
  for (const auto& [name, state] : status.adapters) {
    // An adapter that isn't ready is only logged; the SDK counts as initialized all the same.
    const bool ready = state == admob::InitializationStatus::State::Ready;
    Log::Info("(AdNetworks) ADMOB: Adapter => {} {}", name, ready ? "is initialized." : "not ready.");
  }
  Log::Info("(AdNetworks) ADMOB: Initialized => {}", status.text);
  // Set before the requests below, since the manager may bring them back to this handler.
  isInitialized = true;
  // This concerns iOS only, where the game is to pause while a full-screen ad covers it.
  AdmobSdk().SetPauseAppOnIPhone(true);

  // The regular interstitial waits for the first waterfall that misses it.
  const auto ads = AdNetworks::Instance();
  ads->RequestNewAppOpenAd(false, true);
  ads->RequestSimpleBannerAd(false, true);
  ads->RequestBannerRectAd(false, true);
  ads->RequestNewStaticInterstitialAd();
  ads->RequestNewRewardedAd(false, true);
  ads->RequestNativeAd();
}

void AdmobHandler::ShowAdInspector() {
  // The callback captures nothing, so it doesn't depend on this handler still being there. Without
  // an error it logs nothing.
  AdmobSdk().OpenAdInspector([](const admob::MaybeError& error) {
    if (error) Log::Info("(AdNetworks) ADMOB: {}", error->message);
  });
}

void AdmobHandler::RequestNewAppOpenAd() {
  // The wrapper is used only if BeginRequest returns true, so that method has to refuse when it is
  // told that the wrapper is missing. The other formats rely on the same rule.
  if (BeginRequest("AppOpen", bool(appOpenAd))) appOpenAd->RequestNewAd();
}

void AdmobHandler::RequestNewInterstitial() {
  if (BeginRequest("interstitial", bool(interstitialAd))) interstitialAd->RequestNewAd();
}

void AdmobHandler::RequestNewInterstitialStatic() {
  if (BeginRequest("interstitial static", bool(interstitialAdStatic))) interstitialAdStatic->RequestNewAd();
}

void AdmobHandler::RequestNewRewarded() {
  if (BeginRequest("rewarded", bool(rewardedAd))) rewardedAd->RequestNewAd();
}

// A loaded ad may have expired since, so the wrapper has the last word: on false the manager tries the
// next network and asks this one for a new ad.

bool AdmobHandler::ShowAppOpenAd() {
  // IsLoaded is the flag left by the last load, while the wrapper asks the ad itself. With the
  // flag true but CanShow false, the result is false.
  return BeginShow("AppOpen", appOpenAd && appOpenAd->IsLoaded()) && appOpenAd->ShowAppOpenAd();
}

bool AdmobHandler::ShowInterstitial() {
  // The flag can still be true while a new ad is loading, because Load drops the old ad without
  // touching it. The wrapper then holds no ad and returns false.
  return BeginShow("interstitial", interstitialAd && interstitialAd->IsLoaded()) &&
         interstitialAd->ShowInterstitialAd();
}

bool AdmobHandler::ShowInterstitialStatic() {
  return BeginShow("interstitial static", interstitialAdStatic && interstitialAdStatic->IsLoaded()) &&
         interstitialAdStatic->ShowInterstitialAd();
}

bool AdmobHandler::ShowRewarded() {
  // True means that the video was told to appear. Its close or its failure to open is reported
  // later, by the wrapper.
  return BeginShow("rewarded", rewardedAd && rewardedAd->IsLoaded()) && rewardedAd->ShowRewardedAd();
}

void AdmobHandler::RequestNewNative() {
  if (RequireSDK() && nativeAd) nativeAd->RequestNewAd();
}

void AdmobHandler::ShowNative() {
  if (!RequireSDK()) return;
  if (IsNativeAvailable()) {
    nativeAd->ShowNativeAd();
  } else {
    // On a miss this call only starts a load; it doesn't remember that a show was wanted.
    RequestNewNative();
  }
}

void AdmobHandler::HideNative() {
  // Needs no SDK check, as the wrapper does nothing when it holds no overlay.
  if (nativeAd) nativeAd->HideNativeAd();
}

void AdmobHandler::DestroyAllAdObjects() {
  if (bannerSimpleAd) bannerSimpleAd->DestroyBannerAdObject();
  if (bannerRectAd) bannerRectAd->DestroyBannerAdObject();
  if (appOpenAd) appOpenAd->DestroyAppOpenAdObject();
  if (interstitialAd) interstitialAd->DestroyInterstitialAdObject();
  if (interstitialAdStatic) interstitialAdStatic->DestroyInterstitialAdObject();
  if (rewardedAd) rewardedAd->DestroyRewardedAdObject();
}

}  // namespace KorvelRemoteAds
