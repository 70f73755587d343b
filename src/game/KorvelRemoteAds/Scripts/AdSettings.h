// The data asset that says which ad units each network serves, and where the banners sit.
#pragma once

#include <string>

#include "game/KorvelRemoteAds/Scripts/TargetPlatform.h"
#include "platform/services/AdMob.h"
#include "platform/services/AppLovinMax.h"

namespace KorvelRemoteAds {

/// One network's unit ids for one platform and store. An empty id leaves that format unloaded.
struct PlatformID {
  std::string appopenID;
  std::string bannerSimpleID;
  std::string bannerRectID;
  std::string interstitialID;
  std::string rewardedID;
  std::string interstitialStaticID;
  std::string nativeID;
};

struct AdSettings {
  TargetPlatform targetPlatform = TargetPlatform::GooglePlay;

  std::string applovinSDKKey;
  applovin::Position bannerSimplePosition = applovin::Position::BottomCenter;
  applovin::Position bannerRectPosition = applovin::Position::BottomLeft;
  PlatformID applovinGoogle;
  PlatformID applovinApple;
  PlatformID applovinAmazon;

  std::string admobAppIDAndroid;
  std::string admobAppIDIOS;
  admob::Position bannerSimpleAdmobPosition = admob::Position::Bottom;
  admob::Position bannerRectAdmobPosition = admob::Position::BottomLeft;
  PlatformID admobGoogle;
  PlatformID admobApple;

  bool IsAmazon() const { return targetPlatform == TargetPlatform::AMAZON; }
  /// The ids for the device that the game runs on.
  const PlatformID& AppLovinIDs() const;
  const PlatformID& AdmobIDs() const;
};

}  // namespace KorvelRemoteAds
