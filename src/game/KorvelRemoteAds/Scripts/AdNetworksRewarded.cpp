// The ad manager's rewarded videos. They wait in real time, so they also work while time is slowed.
#include <algorithm>
#include <functional>
#include <utility>

#include "game/KorvelRemoteAds/Scripts/AdNetworks.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"

namespace KorvelRemoteAds {
namespace {

constexpr float kLongestWait = 3;
constexpr float kCloseButtonDelay = 2;
/// Lets the wait panel leave the screen before the ad freezes it.
constexpr float kPauseBeforeAd = 0.15f;

/// Runs its call when it goes out of scope: also when the sequence that holds it is stopped half-way.
class OnLeaving {
 public:
  explicit OnLeaving(std::function<void()> call) : call_(std::move(call)) {}
  OnLeaving(const OnLeaving&) = delete;
  OnLeaving& operator=(const OnLeaving&) = delete;
  ~OnLeaving() { call_(); }

 private:
  std::function<void()> call_;
};

}  // namespace

void AdNetworks::ShowRewardedAd() {
  if (!isInitialized || rewardedVideoPending) return;
  rewardedVideoPending = true;
  StartSequence(ShowRewardedAd_SeperateThread());
}

void AdNetworks::CancelRewardedWait() { ++rewardedWaitsCancelled; }

void AdNetworks::RewardUser() { OnRewardGiven->Raise(); }

Sequence AdNetworks::ShowRewardedAd_SeperateThread() {
  // Unless a video went on show, whose close ends the request, the watch buttons come up again however this
  // ends: with an ad, without one, at the close button, or with the manager switched off in the middle.
  bool onShow = false;
  const OnLeaving ending([this, &onShow] {
    if (!onShow) rewardedVideoPending = false;
    // Cut short, the wait would leave its panel over the game when the manager comes back.
    if (rewardedLoadingUI && adLoadingCanvas && rewardedLoadingUI->IsActiveSelf()) {
      SetOverlayPanel(*rewardedLoadingUI, false);
    }
  });

  SetOverlayPanel(*rewardedLoadingUI, true);
  adInfoText->text = "Please wait, rewarded ad is being loaded...";
  closeButton->SetActive(false);

  const int cancelledBefore = rewardedWaitsCancelled;
  float elapsed = 0;
  while (rewardedWaitsCancelled == cancelledBefore && !IsAnyRewardedAvailable() && elapsed < kLongestWait) {
    elapsed += Time::UnscaledDelta();
    if (elapsed > kCloseButtonDelay) closeButton->SetActive(true);
    co_await WaitEndOfFrame();
  }
  closeButton->SetActive(false);
  SetOverlayPanel(*rewardedLoadingUI, false);

  if (rewardedWaitsCancelled != cancelledBefore) {
    // Nothing else asks again after a failed load, and the player's next try should not be in vain too.
    for (const auto& network : rewardedAdSequence) {
      if (!network->IsRewardedAvailable()) network->RequestNewRewarded();
    }
    co_return;
  }

  co_await WaitRealSeconds(kPauseBeforeAd);
  onShow = ShowFirstRewarded();
  if (onShow) co_return;
  rewardedVideoPending = false;
  OnRewardedAdNotAvailable->Raise();
}

bool AdNetworks::IsAnyRewardedAvailable() const {
  return std::ranges::any_of(rewardedAdSequence,
                             [](const auto& network) { return network->IsRewardedAvailable(); });
}

bool AdNetworks::ShowFirstRewarded() {
  for (const auto& network : rewardedAdSequence) {
    if (network->ShowRewarded()) {
      HoldBackAppOpen(kCooldownAfterRewarded);
      return true;
    }
    network->RequestNewRewarded();
  }
  return false;
}

}  // namespace KorvelRemoteAds
