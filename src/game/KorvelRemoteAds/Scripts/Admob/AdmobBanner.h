// One of AdMob's two banners. Every request makes a new view.
#pragma once

#include <memory>
#include <string>

#include "game/KorvelRemoteAds/Scripts/AdSettings.h"
#include "game/KorvelRemoteAds/Scripts/BaseBannerAd.h"

namespace KorvelRemoteAds {

// SetupBanner decides which of the two banners an object is. Before that call the unit id is
// empty, so no view can be made.
class AdmobBanner : public BaseBannerAd {
 public:
  void SetupBanner(const AdSettings& adSettings, std::string name, BannerType bannerType);
  void RequestNewAd() override;
  void ShowBanner() override;
  void HideBanner() override;
  void DestroyBannerAdObject();

 private:
  bool IsRect() const { return bannerType == BannerType::BannerRect; }
  admob::Handlers MakeHandlers();
  void Report(const std::string& news) const;

  // Null before the first request and after DestroyBannerAdObject; showing and hiding then do
  // nothing.
  std::shared_ptr<admob::BannerView> bannerView;
  std::string bannerAdID;
  std::string bannerName;
  admob::Position bannerPosition = admob::Position::Top;
  BannerType bannerType = BannerType::SimpleBanner;
};

}  // namespace KorvelRemoteAds
