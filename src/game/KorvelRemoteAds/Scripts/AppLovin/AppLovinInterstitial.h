// AppLovin's one interstitial slot. Whether an ad is ready is always asked of the SDK.
#pragma once

#include "game/KorvelRemoteAds/Scripts/AdSettings.h"
#include "game/KorvelRemoteAds/Scripts/BaseInterstitialAd.h"

namespace KorvelRemoteAds {

class AppLovinInterstitial : public BaseInterstitialAd {
 public:
  void Init(const AdSettings& adSettings) { interstitialAdID = adSettings.AppLovinIDs().interstitialID; }
  bool ShowInterstitialAd() override;
  void RequestNewAd() override;
  bool IsAdAvailable() const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace KorvelRemoteAds
