/*
 * Loads and shows MAX's app-open ad for one unit id and keeps the slot filled. The first load
 * comes from a call to RequestNewAd, and from then on each close asks for the next ad. Init must
 * come before that call, because the id held until then is not empty and passes the missing-id
 * check. The event handlers are subscribed only while the component is enabled.
 */
#include "game/KorvelRemoteAds/Scripts/AppLovin/AppLovinAppOpen.h"

namespace KorvelRemoteAds {
namespace {

constexpr auto kFormat = applovin::Format::AppOpen;

void Report(const std::string& news) { Log::Info("(AdNetworks) APPLOVIN: AppOpen ad {}", news); }

}  // namespace

void AppLovinAppOpen::RequestNewAd() { LoadMaxUnit(kFormat, appOpenAdUnitID, "AppOpen"); }

bool AppLovinAppOpen::IsAppOpenAvailable() const { return MaxSdk().IsReady(kFormat, appOpenAdUnitID); }

void AppLovinAppOpen::ShowAppOpenAd() {
  // Asks the SDK at the moment of showing, so an ad that is not ready makes this call do nothing.
  if (IsAppOpenAvailable()) MaxSdk().Show(kFormat, appOpenAdUnitID);
}

void AppLovinAppOpen::OnEnable() {
  auto& on = MaxSdk().On(kFormat);
  on.loaded.Add(this, [](const auto& ad) { Report("loaded from network => " + ad.networkName); });
  on.loadFailed.Add(this, [](const auto& error) { Report("failed to load => " + error.adLoadFailureInfo); });
  on.displayed.Add(this,
                   [](const auto& ad) { Report("displayed sucessfully from network => " + ad.networkName); });
  on.displayFailed.Add(this, [](const auto& error, const auto& ad) {
    Report("failed to display from network => " + ad.networkName + ", " + error.adLoadFailureInfo);
  });
  on.hidden.Add(this, [this](const auto&) {
    Report("closed.");
    RequestNewAd();
  });
}

void AppLovinAppOpen::OnDisable() { MaxSdk().On(kFormat).Remove(this); }

}  // namespace KorvelRemoteAds
