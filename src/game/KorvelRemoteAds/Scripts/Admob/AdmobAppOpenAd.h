// AdMob's app-open ad. Unlike the other full-screen formats, it keeps its old ad while the next one loads.
#pragma once

#include <memory>
#include <string>

#include "game/KorvelRemoteAds/Scripts/AdSettings.h"
#include "platform/scene/Component.h"

namespace KorvelRemoteAds {

class AdmobAppOpenAd : public Component {
 public:
  void SetupAppOpenAd(const AdSettings& adSettings, std::string name);
  void RequestNewAd();
  bool ShowAppOpenAd();
  bool IsLoaded() const { return isLoaded_; }
  bool IsAdAvailable() const { return appOpenAd_ && appOpenAd_->CanShow(); }
  void DestroyAppOpenAdObject();

 private:
  void OnLoadEnded(std::shared_ptr<admob::FullScreenAd> ad, const admob::MaybeError& error);
  admob::Handlers MakeHandlers();
  void Report(const std::string& news) const;

  std::string appopenAdID_;
  std::string appopenAdName_;
  std::shared_ptr<admob::FullScreenAd> appOpenAd_;
  bool isLoaded_ = false;
};

}  // namespace KorvelRemoteAds
