// AppLovin's rewarded video. Every reward counts once, whatever amount the network names.
#pragma once

#include <string>

#include "game/KorvelRemoteAds/Scripts/AdSettings.h"
#include "platform/scene/Component.h"

namespace KorvelRemoteAds {

class AppLovinRewarded : public Component {
 public:
  void Init(const AdSettings& adSettings) { rewardedAdID = adSettings.AppLovinIDs().rewardedID; }
  bool ShowRewardedAd();
  void RequestNewAd();
  bool IsRewardedAvailable() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string rewardedAdID;
  /// Between a show and its close or failure, which a disabled wrapper no longer hears.
  bool onShow = false;
};

}  // namespace KorvelRemoteAds
