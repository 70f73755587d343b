// Reports what each paid ad impression earned.
#pragma once

#include <string>

#include "game/KorvelRemoteAds/Scripts/Singleton.h"

namespace KorvelRemoteAds {

class FirebaseAnalyticsManager : public Singleton<FirebaseAnalyticsManager> {
 public:
  void LogAdImpressionEvent(const std::string& adPlatform, const std::string& adSource,
                            const std::string& adUnitName, const std::string& adFormat, double revenue);

 protected:
  /// It lives as long as its object.
  void OnCreate() override {}
};

}  // namespace KorvelRemoteAds
