// AppLovin's app-open ad. Whether one is ready is always asked of the SDK.
#pragma once

#include <string>

#include "game/KorvelRemoteAds/Scripts/AdSettings.h"
#include "game/KorvelRemoteAds/Scripts/AppLovin/AppLovinSupport.h"
#include "platform/scene/Component.h"

namespace KorvelRemoteAds {

class AppLovinAppOpen : public Component {
 public:
  void Init(const AdSettings& adSettings) { appOpenAdUnitID = adSettings.AppLovinIDs().appopenID; }
  void RequestNewAd();
  bool IsAppOpenAvailable() const;
  void ShowAppOpenAd();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string appOpenAdUnitID = kPlaceholderUnitID;
};

}  // namespace KorvelRemoteAds
