// The catalogue of the makers' other apps.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/KorvelRemoteAds/Scripts/TargetPlatform.h"
#include "platform/ui/Sprite.h"

struct VideoClip;

namespace Korvel {

using KorvelRemoteAds::TargetPlatform;

struct PromoApp {
  std::string appName;
  std::string appURLIOS;
  std::string appURLAndroid;
  std::string appURLAmazon;
  Sprite appIcon;
  /// Without one, the screenshots are shown in turn.
  std::shared_ptr<const VideoClip> promoVideo;
  std::vector<Sprite> appScreenshots;
  /// The app for the promotion screen's permanent slot.
  bool isFixed = false;

  /// Its page in one store.
  const std::string& URL(TargetPlatform store) const {
    if (store == TargetPlatform::IOS) return appURLIOS;
    return store == TargetPlatform::AMAZON ? appURLAmazon : appURLAndroid;
  }
};

struct PromoAppsAsset {
  std::vector<PromoApp> promoApps;
  TargetPlatform targetPlatform = TargetPlatform::GooglePlay;
};

}  // namespace Korvel
