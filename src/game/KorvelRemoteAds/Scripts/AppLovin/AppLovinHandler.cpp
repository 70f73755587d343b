/*
 * Drives MAX for the ad manager: it hands the settings to a wrapper per format, starts the SDK and
 * passes requests and shows on to those wrappers. When the SDK answers, the first ads are
 * requested through AdNetworks and AdMob is started. Paid impressions of every format arrive here
 * and go on to analytics. The handler must be enabled before the SDK starts, or it has no
 * subscription to the answer.
 */
#include "game/KorvelRemoteAds/Scripts/AppLovin/AppLovinHandler.h"

#include "game/KorvelRemoteAds/Scripts/AdNetworks.h"
#include "game/KorvelRemoteAds/Scripts/FirebaseAnalyticsManager.h"
#include "platform/core/Strings.h"

namespace KorvelRemoteAds {
namespace {

std::string_view NameOf(applovin::Configuration::Geography geography) {
  switch (geography) {
    case applovin::Configuration::Geography::Gdpr: return "Gdpr";
    case applovin::Configuration::Geography::Other: return "Other";
    default: return "Unknown";
  }
}

void LogNativeUnsupported() { Log::Warning("(AdNetworks) Applovin: native ads are not supported!"); }

}  // namespace

void AppLovinHandler::OnEnable() {
  MaxSdk().initialized.Add(this, &AppLovinHandler::OnSDKInitialized);
  for (const auto format : applovin::kFormats) {
    // One subscription per format covers all revenue, so the wrappers need not report any.
    MaxSdk().On(format).revenuePaid.Add(this, &AppLovinHandler::OnAdRevenuePaidEvent);
  }
}

void AppLovinHandler::OnDisable() {
  MaxSdk().initialized.Remove(this);
  for (const auto format : applovin::kFormats) MaxSdk().On(format).Remove(this);
}

void AppLovinHandler::InitializeData(std::shared_ptr<const AdSettings> settings) {
  // Kept because OnSDKInitialized reads it again when the SDK answers.
  adSettings = std::move(settings);
  bannerSimpleAd->Init(*adSettings);
  bannerRectAd->Init(*adSettings);
  interstitialAd->Init(*adSettings);
  rewardedAd->Init(*adSettings);
  // On Amazon the app-open wrapper gets no id, and OnSDKInitialized makes no app-open request
  // there either.
  if (!adSettings->IsAmazon()) appOpenAd->Init(*adSettings);
}

void AppLovinHandler::StartSDK() { MaxSdk().Initialize(); }

void AppLovinHandler::OnSDKInitialized(const applovin::Configuration& config) {
  isInitialized = config.success;
  Log::Info(
      "(AdNetworks) APPLOVIN: SDK initialization status => {}\n"
      "(AdNetworks) APPLOVIN: Consent Status => {}\n",
      BoolText(config.success), NameOf(config.consentGeography));

  // The interstitial waits for the first waterfall that misses it.
  const auto ads = AdNetworks::Instance();
  ads->RequestSimpleBannerAd(true, false);
  ads->RequestBannerRectAd(true, false);
  ads->RequestNewRewardedAd(true, false);
  // An early show can start the SDK before there are any settings.
  if (adSettings && !adSettings->IsAmazon()) ads->RequestNewAppOpenAd(true, false);
  // Reached whether or not config.success is true, so a failed MAX start does not hold AdMob back.
  if (ads->admobHandler) ads->admobHandler->InitializeSDK();
}

void AppLovinHandler::OnAdRevenuePaidEvent(const applovin::AdInfo& ad) {
  // Without an analytics instance the impression goes unreported.
  if (const auto analytics = FirebaseAnalyticsManager::Instance()) {
    analytics->LogAdImpressionEvent("AppLovin", ad.networkName, ad.adUnitId, ad.adFormat, ad.revenue);
  }
}

void AppLovinHandler::LoadAndShowCmpFlow() {
  MaxSdk().ShowConsentFlow([](const std::optional<std::string>& error) {
    if (error) return Log::Info("APPLOVIN: GDPR consent error => {}", *error);
    Log::Info("APPLOVIN: Successfully shown GDPR consent to user!");
  });
}

void AppLovinHandler::ShowDebugger() { MaxSdk().ShowMediationDebugger(); }

Ref<BaseBannerAd> AppLovinHandler::Banner(BannerType type) const {
  // Any type other than BannerRect gets the simple banner, and the result is null when that
  // wrapper is missing.
  if (type == BannerType::BannerRect) return bannerRectAd;
  return bannerSimpleAd;
}

void AppLovinHandler::RequestNewAppOpenAd() {
  // The wrapper is used only after a yes from BeginRequest, which must therefore refuse when its
  // second argument is false. The two requests below rely on the same rule.
  if (BeginRequest("AppOpen", bool(appOpenAd))) appOpenAd->RequestNewAd();
}

void AppLovinHandler::RequestNewInterstitial() {
  if (BeginRequest("interstitial", bool(interstitialAd))) interstitialAd->RequestNewAd();
}

void AppLovinHandler::RequestNewRewarded() {
  if (BeginRequest("rewarded", bool(rewardedAd))) rewardedAd->RequestNewAd();
}

bool AppLovinHandler::ShowAppOpenAd() {
  if (!BeginShow("AppOpen", IsAppOpenAvailable())) return false;
  appOpenAd->ShowAppOpenAd();
  // The wrapper returns nothing, so true means that an ad was ready when asked. A failure to
  // display is reported later, through the wrapper's event.
  return true;
}

bool AppLovinHandler::ShowInterstitial() {
  // The wrapper asks the SDK once more before showing, so its own answer decides the result even
  // after BeginShow agrees. ShowRewarded works the same way.
  return BeginShow("interstitial", IsInterstitialAvailable()) && interstitialAd->ShowInterstitialAd();
}

bool AppLovinHandler::ShowRewarded() {
  return BeginShow("rewarded", IsRewardedAvailable()) && rewardedAd->ShowRewardedAd();
}

void AppLovinHandler::RequestNewNative() { LogNativeUnsupported(); }
void AppLovinHandler::ShowNative() { LogNativeUnsupported(); }
void AppLovinHandler::HideNative() { LogNativeUnsupported(); }

bool AppLovinHandler::IsNativeAvailable() const {
  LogNativeUnsupported();
  return false;
}

void AppLovinHandler::DestroyAllAdObjects() {
  // Only banners have a view to take down; each is hidden before it is destroyed.
  HideBannerSimple();
  HideBannerRect();
  if (bannerSimpleAd) bannerSimpleAd->DestroyBannerAd();
  if (bannerRectAd) bannerRectAd->DestroyBannerAd();
}

}  // namespace KorvelRemoteAds
