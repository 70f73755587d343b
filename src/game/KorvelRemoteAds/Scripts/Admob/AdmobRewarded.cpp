/*
 * Runs one rewarded video and reports its end to the manager. A successful show sets `onShow`; a
 * close, a failure to open or the wrapper's destruction clears it and calls EndRewardedVideo. The
 * reward takes its own path through RewardUser and doesn't end the video.
 */
#include "game/KorvelRemoteAds/Scripts/Admob/AdmobRewarded.h"

#include <utility>

#include "game/KorvelRemoteAds/Scripts/AdNetworks.h"
#include "game/KorvelRemoteAds/Scripts/Admob/AdmobSupport.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace KorvelRemoteAds {

void AdmobRewarded::SetupRewarded(const AdSettings& adSettings, std::string name) {
  rewardedName = std::move(name);
  rewardedAdID = AdmobUnitID(adSettings.AdmobIDs().rewardedID, admob::Format::Rewarded);
}

void AdmobRewarded::RequestNewAd() {
  if (rewardedAdID.empty()) return Log::Error("(AdNetworks) Admob Rewarded: ID is missing!");
  Load(admob::Format::Rewarded, rewardedAdID);
}

void AdmobRewarded::RequestNewAd(bool showAfterLoad) {
  showAfterLoaded = showAfterLoad;
  RequestNewAd();
}

bool AdmobRewarded::ShowRewardedAd() {
  onShow = Show(Queued(*this, [this](auto reward) { OnUserEarnedReward(reward); }));
  return onShow;
}

void AdmobRewarded::OnLoadEnded(bool loaded) {
  isLoaded = loaded;
  // The wish is used up by the first load that ends, even a failed one, so a later load doesn't
  // start a video unasked.
  if (std::exchange(showAfterLoaded, false) && loaded) ShowRewardedAd();
}

void AdmobRewarded::OnClosed() {
  isLoaded = onShow = false;
  RequestNewAd();
  AdNetworks::EndRewardedVideo();
}

void AdmobRewarded::OnFailedToOpen(const admob::MaybeError& error) {
  Report(error ? " failed to show with message: " + error->message + "." : " failed to show.");
  onShow = false;
  AdNetworks::EndRewardedVideo();
}

void AdmobRewarded::OnDestroy() {
  // Only a video still on show is reported, so one that has already closed or failed isn't ended
  // twice.
  if (std::exchange(onShow, false)) AdNetworks::EndRewardedVideo();
}

void AdmobRewarded::OnUserEarnedReward(const admob::Reward& reward) {
  // Without a manager the reward is only logged.
  if (const auto ads = AdNetworks::Instance()) ads->RewardUser();
  Report(" OnUserEarnedReward: " + ShortestText(reward.amount));
}

}  // namespace KorvelRemoteAds
