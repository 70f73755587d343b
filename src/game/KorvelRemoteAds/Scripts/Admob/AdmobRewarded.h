// AdMob's rewarded video. An earned reward goes to `AdNetworks::RewardUser`.
#pragma once

#include "game/KorvelRemoteAds/Scripts/AdSettings.h"
#include "game/KorvelRemoteAds/Scripts/Admob/AdmobFullScreenAd.h"
#include "platform/scene/Component.h"

namespace KorvelRemoteAds {

class AdmobRewarded : public Component, private AdmobFullScreenAd {
 public:
  AdmobRewarded() : AdmobFullScreenAd(*this, rewardedName) {}

  void SetupRewarded(const AdSettings& adSettings, std::string name);
  void RequestNewAd();
  void RequestNewAd(bool showAfterLoad);
  bool ShowRewardedAd();
  bool IsLoaded() const { return isLoaded; }
  bool IsAdAvailable() const { return CanShow(); }
  void DestroyRewardedAdObject() { Release(); }

 protected:
  void OnDestroy() override;

 private:
  void OnLoadEnded(bool loaded) override;
  void OnClosed() override;
  void OnFailedToOpen(const admob::MaybeError& error) override;
  void OnUserEarnedReward(const admob::Reward& reward);

  std::string rewardedAdID;
  std::string rewardedName;
  bool showAfterLoaded = false;
  bool isLoaded = false;
  /// Between a show and its close or failure, which would never reach a destroyed wrapper.
  bool onShow = false;
};

}  // namespace KorvelRemoteAds
