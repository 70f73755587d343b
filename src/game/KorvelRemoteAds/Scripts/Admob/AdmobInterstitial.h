// One of AdMob's two interstitial slots, which differ only in their unit id and name.
#pragma once

#include "game/KorvelRemoteAds/Scripts/AdSettings.h"
#include "game/KorvelRemoteAds/Scripts/Admob/AdmobFullScreenAd.h"
#include "game/KorvelRemoteAds/Scripts/BaseInterstitialAd.h"

namespace KorvelRemoteAds {

// The shared ad code is a private base: callers see only the interstitial methods, while that base
// calls back into the overrides below.
class AdmobInterstitial : public BaseInterstitialAd, private AdmobFullScreenAd {
 public:
  // The name is bound by reference, so the logs show what SetupInterstitial stores later. The
  // field is inherited from the first base, so it already exists here.
  AdmobInterstitial() : AdmobFullScreenAd(*this, interstitialName) {}

  void SetupInterstitial(const AdSettings& adSettings, std::string name, bool isStatic);
  bool ShowInterstitialAd() override { return Show(nullptr); }
  void RequestNewAd() override;
  bool IsAdAvailable() const override { return CanShow(); }
  void DestroyInterstitialAdObject() { Release(); }

 private:
  void OnLoadEnded(bool loaded) override { isLoaded = loaded; }
  void OnClosed() override;
  void OnFailedToOpen(const admob::MaybeError& error) override;
};

}  // namespace KorvelRemoteAds
