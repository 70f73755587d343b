// The AppLovin MAX network. It starts first, starts AdMob once it has answered, and reports its revenue.
//
// It holds no ad itself: each format has a wrapper, and a missing wrapper is skipped.
#pragma once

#include "game/KorvelRemoteAds/Scripts/AdNetwork.h"
#include "game/KorvelRemoteAds/Scripts/AppLovin/AppLovinAppOpen.h"
#include "game/KorvelRemoteAds/Scripts/AppLovin/AppLovinBanner.h"
#include "game/KorvelRemoteAds/Scripts/AppLovin/AppLovinInterstitial.h"
#include "game/KorvelRemoteAds/Scripts/AppLovin/AppLovinRewarded.h"

namespace KorvelRemoteAds {

class AppLovinHandler : public AdNetwork {
 public:
  static inline ClassWide<Event<>> OnInterstitialAdFailedToShow;
  static inline ClassWide<Event<>> OnRewardedAdFailedToShow;

  Ref<AppLovinAppOpen> appOpenAd;
  Ref<AppLovinBannerSimple> bannerSimpleAd;
  Ref<AppLovinBannerRect> bannerRectAd;
  Ref<AppLovinInterstitial> interstitialAd;
  Ref<AppLovinRewarded> rewardedAd;

  void InitializeData(std::shared_ptr<const AdSettings> settings) override;
  void LoadAndShowCmpFlow() override;
  void ShowDebugger() override;

  Ref<BaseInterstitialAd> GetInterstitialAd() const override { return interstitialAd; }
  Ref<BaseInterstitialAd> GetInterstitialAdStatic() const override { return nullptr; }

  void RequestNewAppOpenAd() override;
  bool ShowAppOpenAd() override;
  bool IsAppOpenAvailable() const override { return appOpenAd && appOpenAd->IsAppOpenAvailable(); }

  /// This network has no native ads: each of these only says so in the log.
  void RequestNewNative() override;
  bool IsNativeAvailable() const override;
  void ShowNative() override;
  void HideNative() override;

  void RequestNewInterstitial() override;
  bool IsInterstitialAvailable() const override { return interstitialAd && interstitialAd->IsAdAvailable(); }
  bool ShowInterstitial() override;

  void RequestNewRewarded() override;
  bool ShowRewarded() override;
  bool IsRewardedAvailable() const override { return rewardedAd && rewardedAd->IsRewardedAvailable(); }

  void DestroyAllAdObjects() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string_view LogName() const override { return "Applovin"; }
  void StartSDK() override;
  Ref<BaseBannerAd> Banner(BannerType type) const override;
  void OnSDKInitialized(const applovin::Configuration& config);
  void OnAdRevenuePaidEvent(const applovin::AdInfo& ad);
};

}  // namespace KorvelRemoteAds
