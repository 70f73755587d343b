// AppLovin's two banners, which differ in their format, their settings and their words in the log.
#pragma once

#include <string>

#include "game/KorvelRemoteAds/Scripts/AdSettings.h"
#include "game/KorvelRemoteAds/Scripts/AppLovin/AppLovinSupport.h"
#include "game/KorvelRemoteAds/Scripts/BaseBannerAd.h"

namespace KorvelRemoteAds {

class AppLovinBanner : public BaseBannerAd {
 public:
  void Init(const AdSettings& adSettings);
  void RequestNewAd() override;
  void ShowBanner() override;
  void HideBanner() override;
  void DestroyBannerAd();

 protected:
  struct Kind {
    applovin::Format format;
    std::string PlatformID::*unitId;
    applovin::Position AdSettings::*position;
    /// What the log calls it in the error, in requests and in the SDK's news.
    const char* errorName;
    const char* requestName;
    const char* newsName;
  };

  explicit AppLovinBanner(const Kind& kind) : kind_(kind) {}
  void OnEnable() override;
  void OnDisable() override;

 private:
  Kind kind_;
  std::string bannerAdUnitID = kPlaceholderUnitID;
  applovin::Position bannerPosition = applovin::Position::TopLeft;
};

class AppLovinBannerSimple : public AppLovinBanner {
 public:
  AppLovinBannerSimple()
      : AppLovinBanner({applovin::Format::Banner, &PlatformID::bannerSimpleID,
                        &AdSettings::bannerSimplePosition, "BannerSimple", "simple banner",
                        "Banner Simple"}) {}
};

class AppLovinBannerRect : public AppLovinBanner {
 public:
  AppLovinBannerRect()
      : AppLovinBanner({applovin::Format::MediumRectangle, &PlatformID::bannerRectID,
                        &AdSettings::bannerRectPosition, "BannerRect", "MRect banner", "Banner Rect"}) {}
};

}  // namespace KorvelRemoteAds
