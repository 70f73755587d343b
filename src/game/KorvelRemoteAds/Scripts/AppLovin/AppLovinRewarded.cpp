#include "game/KorvelRemoteAds/Scripts/AppLovin/AppLovinRewarded.h"

#include <utility>

#include "game/KorvelRemoteAds/Scripts/AdNetworks.h"
#include "game/KorvelRemoteAds/Scripts/AppLovin/AppLovinHandler.h"

namespace KorvelRemoteAds {
namespace {

constexpr auto kFormat = applovin::Format::Rewarded;

void Report(const std::string& news) { Log::Info("(AdNetworks) APPLOVIN: Rewarded ad {}", news); }

void EndVideo() {
  if (const auto ads = AdNetworks::Instance()) ads->EndRewardedVideo();
}

}  // namespace

bool AppLovinRewarded::ShowRewardedAd() {
  const bool ready = IsRewardedAvailable();
  Log::Info("APPLOVIN: rewarded is {}", ready ? "ready and showing." : "not ready yet.");
  if (ready) MaxSdk().Show(kFormat, rewardedAdID);
  onShow = ready;
  return ready;
}

void AppLovinRewarded::RequestNewAd() {
  if (RequireMaxUnitID(rewardedAdID, "Rewarded")) MaxSdk().Load(kFormat, rewardedAdID);
}

bool AppLovinRewarded::IsRewardedAvailable() const { return MaxSdk().IsReady(kFormat, rewardedAdID); }

void AppLovinRewarded::OnEnable() {
  auto& on = MaxSdk().On(kFormat);
  on.loaded.Add(this, [](const auto&) { Report("is ((( ready ))) for you to show."); });
  on.loadFailed.Add(this, [](const auto& error) {
    Report("is ((( NOT ready ))) for you to show.\n " + error.adLoadFailureInfo);
  });
  on.revenuePaid.Add(this, [](const auto&) { Report("revenue paid event."); });
  on.hidden.Add(this, [this](const auto& ad) {
    Report("closed.\n " + ad.dspName);
    onShow = false;
    RequestNewAd();
    if (AdNetworks::Instance()) {
      EndVideo();
      AdNetworks::OnRewardedAdClosed->Raise();
    }
  });
  on.displayFailed.Add(this, [this](const auto& error, const auto&) {
    Report("failed to display.\n " + error.adLoadFailureInfo);
    onShow = false;
    EndVideo();
    AppLovinHandler::OnRewardedAdFailedToShow->Raise();
  });
  on.rewardReceived.Add(this, [](const auto&, const auto&) {
    Report("completed for reward.");
    if (const auto ads = AdNetworks::Instance()) ads->RewardUser();
  });
}

void AppLovinRewarded::OnDisable() {
  MaxSdk().On(kFormat).Remove(this);
  if (std::exchange(onShow, false)) EndVideo();
}

}  // namespace KorvelRemoteAds
