// One ad network, as `AdNetworks` sees it.
//
// Until the network's SDK has started, every request and show only tries to start it, and a show answers
// false. The banners work alike on every network, so their rules live here.
#pragma once

#include <memory>
#include <string_view>

#include "game/KorvelRemoteAds/Scripts/BaseBannerAd.h"
#include "game/KorvelRemoteAds/Scripts/BaseInterstitialAd.h"

namespace KorvelRemoteAds {

struct AdSettings;

class AdNetwork : public Component {
 public:
  bool IsInitialized() const { return isInitialized; }
  /// Hands every format its unit id. Loads nothing.
  virtual void InitializeData(std::shared_ptr<const AdSettings> settings) = 0;
  /// Starts the SDK unless it runs already, at most twice in a second of game time.
  void InitializeSDK();

  virtual void LoadAndShowCmpFlow() {}
  virtual void ShowDebugger() {}
  virtual void ShowAdInspector() {}

  virtual Ref<BaseInterstitialAd> GetInterstitialAd() const = 0;
  virtual Ref<BaseInterstitialAd> GetInterstitialAdStatic() const = 0;

  virtual void RequestNewAppOpenAd() = 0;
  virtual bool ShowAppOpenAd() = 0;
  virtual bool IsAppOpenAvailable() const = 0;

  void RequestNewBanner(BannerType type);
  /// Asks for a banner instead when none is loaded.
  void ShowBanner(BannerType type);
  void HideBanner(BannerType type);
  bool IsBannerAvailable(BannerType type) const;

  void RequestNewBannerSimple() { RequestNewBanner(BannerType::SimpleBanner); }
  void ShowBannerSimple() { ShowBanner(BannerType::SimpleBanner); }
  void HideBannerSimple() { HideBanner(BannerType::SimpleBanner); }
  bool IsBannerSimpleAvailable() const { return IsBannerAvailable(BannerType::SimpleBanner); }

  void RequestNewBannerRect() { RequestNewBanner(BannerType::BannerRect); }
  void ShowBannerRect() { ShowBanner(BannerType::BannerRect); }
  void HideBannerRect() { HideBanner(BannerType::BannerRect); }
  bool IsBannerRectAvailable() const { return IsBannerAvailable(BannerType::BannerRect); }

  virtual void RequestNewNative() = 0;
  virtual bool IsNativeAvailable() const = 0;
  virtual void ShowNative() = 0;
  virtual void HideNative() = 0;

  virtual void RequestNewInterstitial() = 0;
  virtual bool IsInterstitialAvailable() const = 0;
  virtual bool ShowInterstitial() = 0;

  virtual void RequestNewRewarded() = 0;
  virtual bool ShowRewarded() = 0;
  virtual bool IsRewardedAvailable() const = 0;

  virtual void DestroyAllAdObjects() = 0;

 protected:
  virtual std::string_view LogName() const = 0;
  virtual void StartSDK() = 0;
  virtual Ref<BaseBannerAd> Banner(BannerType type) const = 0;
  /// True when the SDK runs. Otherwise tries to start it.
  bool RequireSDK();
  /// Whether a full-screen format may be requested or shown now. Each logs what comes of it.
  bool BeginRequest(std::string_view format, bool hasWrapper);
  bool BeginShow(std::string_view format, bool hasAd);

  bool isInitialized = false;
  std::shared_ptr<const AdSettings> adSettings;

 private:
  /// The game time up to which another start is ignored.
  double lastInitRequestTime = 0;
};

}  // namespace KorvelRemoteAds
