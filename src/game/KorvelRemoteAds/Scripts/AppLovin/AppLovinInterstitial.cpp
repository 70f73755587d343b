/*
 * Connects the interstitial slot to MAX: it loads and shows by unit id, and the SDK's events drive
 * what follows. A close leads to FollowClosedAd, which requests the next ad and restarts the
 * timers. Handlers exist only between OnEnable and OnDisable, so an ad that closes while this is
 * disabled is not followed by a new request.
 */
#include "game/KorvelRemoteAds/Scripts/AppLovin/AppLovinInterstitial.h"

#include "game/KorvelRemoteAds/Scripts/AppLovin/AppLovinHandler.h"

namespace KorvelRemoteAds {
namespace {

constexpr auto kFormat = applovin::Format::Interstitial;

void Report(const std::string& news) { Log::Info("(AdNetworks) APPLOVIN: {}", news); }

}  // namespace

bool AppLovinInterstitial::ShowInterstitialAd() {
  return ShowMaxUnitIfReady(kFormat, interstitialAdID, "(AdNetworks) APPLOVIN: interstitial");
}

void AppLovinInterstitial::RequestNewAd() { LoadMaxUnit(kFormat, interstitialAdID, "Interstitial"); }

bool AppLovinInterstitial::IsAdAvailable() const { return MaxSdk().IsReady(kFormat, interstitialAdID); }

void AppLovinInterstitial::OnEnable() {
  auto& on = MaxSdk().On(kFormat);
  ReportMaxLoads(on, this, "Interstitial ad");
  on.displayed.Add(
      this, [](const auto& ad) { Report("Interstitial is being shown from " + ad.networkName + "."); });
  on.hidden.Add(this, [this](const auto&) {
    Report("Interstitial ad closed.");
    FollowClosedAd();
  });
  on.displayFailed.Add(this, [](const auto& error, const auto&) {
    Report("Interstitial ad failed to display.\n " + error.adLoadFailureInfo);
    // The event belongs to the handler class and not to this object, so listeners need no
    // reference to the wrapper.
    AppLovinHandler::OnInterstitialAdFailedToShow->Raise();
  });
}

void AppLovinInterstitial::OnDisable() { MaxSdk().On(kFormat).Remove(this); }

}  // namespace KorvelRemoteAds
