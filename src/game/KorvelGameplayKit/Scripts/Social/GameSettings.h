// The data asset with the app's store links, ids and texts. Reached through `SocialManager::settings`.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/KorvelRemoteAds/Scripts/TargetPlatform.h"

class Texture;

namespace Korvel {

using KorvelRemoteAds::TargetPlatform;

struct GameSettings {
  using Icon = std::shared_ptr<const Texture>;

  TargetPlatform targetPlatform = TargetPlatform::GooglePlay;
  std::string leaderboardIDAndroid;
  std::string leaderboardIDIOS;
  std::string rateusURLIOS;
  std::string rateusURLAndroid;
  std::string rateusURLAmazon;
  /// The length of the saved start counter's cycle.
  int rateusUIShowAfterCount = 5;
  std::string toEmailAddress;
  std::string emailSubject;
  std::string emailBody;
  std::string shareText;

  // For packaging the game; it never reads these itself.

  bool samePackageName = false;
  std::string googleAppIdentifier, amazonAppIdentifier, iosAppIdentifier;
  int googleMinSDK = 0;
  int amazonMinSDK = 0;
  bool changeIcons = false;
  Icon googleMainIcon, iOSMainIcon, amazonMainIcon;
  std::vector<Icon> googleAdaptiveIcons, amazonAdaptiveIcons, adaptiveIconsBG;
  std::vector<Icon> googleRoundIcons, amazonRoundIcons;
  bool roundLegacySame = true;
  std::vector<Icon> googleLegacyIcons, amazonLegacyIcons;

  /// The store page for the device that the game runs on.
  const std::string& GetRateUsURL() const;
};

}  // namespace Korvel
