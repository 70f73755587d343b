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
  bool IsLoaded() const { return isLoaded; }
  bool IsAdAvailable() const { return appOpenAd && appOpenAd->CanShow(); }
  void DestroyAppOpenAdObject();

 private:
  void OnLoadEnded(std::shared_ptr<admob::FullScreenAd> ad, const admob::MaybeError& error);
  admob::Handlers MakeHandlers();
  void Report(const std::string& news) const;

  std::string appopenAdID;
  std::string appopenAdName;
  std::shared_ptr<admob::FullScreenAd> appOpenAd;
  bool isLoaded = false;
};

}  // namespace KorvelRemoteAds
