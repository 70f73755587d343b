// The AdMob network. It holds no ad itself: each format has a wrapper, and a missing wrapper is skipped.
#pragma once

#include <string_view>

#include "game/KorvelRemoteAds/Scripts/AdNetwork.h"
#include "game/KorvelRemoteAds/Scripts/Admob/AdmobAppOpenAd.h"
#include "game/KorvelRemoteAds/Scripts/Admob/AdmobBanner.h"
#include "game/KorvelRemoteAds/Scripts/Admob/AdmobInterstitial.h"
#include "game/KorvelRemoteAds/Scripts/Admob/AdmobNative.h"
#include "game/KorvelRemoteAds/Scripts/Admob/AdmobRewarded.h"

namespace KorvelRemoteAds {

// Nearly everything here is reached through the AdNetwork interface. The static interstitial is
// the exception: its request, check and show are not overrides, so a caller needs this concrete
// type for them.
class AdmobHandler : public AdNetwork {
 public:
  // InitializeData calls the wrappers without a check, except for `appOpenAd` on Amazon, so they
  // have to be filled in before it runs.
  Ref<AdmobBanner> bannerSimpleAd;
  Ref<AdmobBanner> bannerRectAd;
  Ref<AdmobAppOpenAd> appOpenAd;
  Ref<AdmobInterstitial> interstitialAd;
  Ref<AdmobInterstitial> interstitialAdStatic;
  Ref<AdmobRewarded> rewardedAd;
  Ref<AdmobNative> nativeAd;

  void InitializeData(std::shared_ptr<const AdSettings> settings) override;
  void ShowAdInspector() override;

  Ref<BaseInterstitialAd> GetInterstitialAd() const override { return interstitialAd; }
  Ref<BaseInterstitialAd> GetInterstitialAdStatic() const override { return interstitialAdStatic; }

  void RequestNewAppOpenAd() override;
  bool ShowAppOpenAd() override;
  // Asks the ad itself and not the loaded flag, which ShowAppOpenAd goes by as well, so true here
  // is no promise that a show will succeed. The interstitial and rewarded checks work the same
  // way.
  bool IsAppOpenAvailable() const override { return appOpenAd && appOpenAd->IsAdAvailable(); }

  void RequestNewNative() override;
  // Here the loaded flag is the deciding test, as the wrapper doesn't ask the overlay whether it
  // can still be shown.
  bool IsNativeAvailable() const override { return nativeAd && nativeAd->IsAdAvailable(); }
  void ShowNative() override;
  void HideNative() override;

  void RequestNewInterstitial() override;
  bool IsInterstitialAvailable() const override { return interstitialAd && interstitialAd->IsAdAvailable(); }
  bool ShowInterstitial() override;

  void RequestNewInterstitialStatic();
  bool IsInterstitialStaticAvailable() const {
    return interstitialAdStatic && interstitialAdStatic->IsAdAvailable();
  }
  bool ShowInterstitialStatic();

  void RequestNewRewarded() override;
  bool ShowRewarded() override;
  bool IsRewardedAvailable() const override { return rewardedAd && rewardedAd->IsAdAvailable(); }

  void DestroyAllAdObjects() override;

 private:
  std::string_view LogName() const override { return "Admob"; }
  void StartSDK() override;
  Ref<BaseBannerAd> Banner(BannerType type) const override {
    // A type other than BannerRect gets the simple banner. The result is empty if that wrapper is
    // missing.
    return type == BannerType::BannerRect ? bannerRectAd : bannerSimpleAd;
  }
  void OnSDKInitialized(const admob::InitializationStatus& status);
};

}  // namespace KorvelRemoteAds
