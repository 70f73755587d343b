#include "game/KorvelRemoteAds/Scripts/AppLovin/AppLovinInterstitial.h"

#include "game/KorvelRemoteAds/Scripts/AppLovin/AppLovinHandler.h"

namespace KorvelRemoteAds {
namespace {

constexpr auto kFormat = applovin::Format::Interstitial;

void Report(const std::string& news) { Log::Info("(AdNetworks) APPLOVIN: {}", news); }

}  // namespace

bool AppLovinInterstitial::ShowInterstitialAd() {
  const bool ready = IsAdAvailable();
  Report(ready ? "interstitial is ready and showing." : "interstitial is not ready yet.");
  if (ready) MaxSdk().Show(kFormat, interstitialAdID);
  return ready;
}

void AppLovinInterstitial::RequestNewAd() {
  if (RequireMaxUnitID(interstitialAdID, "Interstitial")) MaxSdk().Load(kFormat, interstitialAdID);
}

bool AppLovinInterstitial::IsAdAvailable() const { return MaxSdk().IsReady(kFormat, interstitialAdID); }

void AppLovinInterstitial::OnEnable() {
  auto& on = MaxSdk().On(kFormat);
  on.loaded.Add(this, [](const auto&) { Report("Interstitial ad is ((( ready ))) for you to show."); });
  on.loadFailed.Add(this, [](const auto& error) {
    Report("Interstitial ad is ((( NOT ready ))) for you to show.\n " + error.adLoadFailureInfo);
  });
  on.displayed.Add(
      this, [](const auto& ad) { Report("Interstitial is being shown from " + ad.networkName + "."); });
  on.hidden.Add(this, [this](const auto&) {
    Report("Interstitial ad closed.");
    FollowClosedAd();
  });
  on.displayFailed.Add(this, [](const auto& error, const auto&) {
    Report("Interstitial ad failed to display.\n " + error.adLoadFailureInfo);
    AppLovinHandler::OnInterstitialAdFailedToShow->Raise();
  });
}

void AppLovinInterstitial::OnDisable() { MaxSdk().On(kFormat).Remove(this); }

}  // namespace KorvelRemoteAds
