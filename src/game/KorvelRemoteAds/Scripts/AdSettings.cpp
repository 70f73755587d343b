/*
 * On an iPhone the Apple ids win whatever store the asset names; elsewhere AMAZON changes
 * AppLovin's ids only, while AdMob keeps its Google ones.
 */
#include "game/KorvelRemoteAds/Scripts/AdSettings.h"

#include "platform/application/Application.h"

namespace KorvelRemoteAds {

const PlatformID& AdSettings::AppLovinIDs() const {
  if (Application::Platform() == RuntimePlatform::IPhone) return applovinApple;
  return IsAmazon() ? applovinAmazon : applovinGoogle;
}

const PlatformID& AdSettings::AdmobIDs() const {
  return Application::Platform() == RuntimePlatform::IPhone ? admobApple : admobGoogle;
}

}  // namespace KorvelRemoteAds
