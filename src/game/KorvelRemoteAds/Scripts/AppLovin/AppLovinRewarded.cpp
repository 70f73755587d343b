/*
 * Shows MAX's rewarded video and tells AdNetworks when it ends and when the user has earned the
 * reward. A show sets onShow, and a close, a failed display or a disable clears it and ends the
 * video there. The reward comes from its own event, so closing the ad by itself grants nothing.
 */
#include "game/KorvelRemoteAds/Scripts/AppLovin/AppLovinRewarded.h"

#include <utility>

#include "game/KorvelRemoteAds/Scripts/AdNetworks.h"
#include "game/KorvelRemoteAds/Scripts/AppLovin/AppLovinHandler.h"

namespace KorvelRemoteAds {
namespace {

constexpr auto kFormat = applovin::Format::Rewarded;

void Report(const std::string& news) { Log::Info("(AdNetworks) APPLOVIN: Rewarded ad {}", news); }

}  // namespace

bool AppLovinRewarded::ShowRewardedAd() {
  // Stays false when no ad was ready, so OnDisable then has no video to end.
  onShow = ShowMaxUnitIfReady(kFormat, rewardedAdID, "APPLOVIN: rewarded");
  return onShow;
}

void AppLovinRewarded::RequestNewAd() { LoadMaxUnit(kFormat, rewardedAdID, "Rewarded"); }

bool AppLovinRewarded::IsRewardedAvailable() const { return MaxSdk().IsReady(kFormat, rewardedAdID); }

void AppLovinRewarded::OnEnable() {
  auto& on = MaxSdk().On(kFormat);
  ReportMaxLoads(on, this, "Rewarded ad");
  on.revenuePaid.Add(this, [](const auto&) { Report("revenue paid event."); });
  on.hidden.Add(this, [this](const auto& ad) {
    Report("closed.\n " + ad.dspName);
    // Cleared before the calls below, so a disable after the close does not end the same video
    // again.
    onShow = false;
    RequestNewAd();
    if (AdNetworks::Instance()) {
      AdNetworks::EndRewardedVideo();
      AdNetworks::OnRewardedAdClosed->Raise();
    }
  });
  on.displayFailed.Add(this, [this](const auto& error, const auto&) {
    Report("failed to display.\n " + error.adLoadFailureInfo);
    onShow = false;
    AdNetworks::EndRewardedVideo();
    AppLovinHandler::OnRewardedAdFailedToShow->Raise();
  });
  on.rewardReceived.Add(this, [](const auto&, const auto&) {
    Report("completed for reward.");
    if (const auto ads = AdNetworks::Instance()) ads->RewardUser();
  });
}

void AppLovinRewarded::OnDisable() {
  MaxSdk().On(kFormat).Remove(this);
  // With the handlers gone, neither a close nor a failure would end a video still on show, so it
  // is ended here. The exchange reads and clears the flag in one step, which keeps a second
  // disable from ending it again.
  if (std::exchange(onShow, false)) AdNetworks::EndRewardedVideo();
}

}  // namespace KorvelRemoteAds
