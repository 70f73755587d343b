// The settings of all seven interstitial placements.
#pragma once

#include <string_view>

#include "game/KorvelRemoteAds/Scripts/RemoteDynamicAd.h"

struct DynamicAd {
  RemoteDynamicAd mainMenu;
  RemoteDynamicAd levelSelection;
  RemoteDynamicAd pause;
  RemoteDynamicAd levelEnd;
  RemoteDynamicAd idleTime;
  RemoteDynamicAd gameplayBreak;
  RemoteDynamicAd onDemand;

  void LoadDefaultValues();
  /// Gives each placement its saved counter.
  void SetupNames();
  /// Takes over what `json` says. A placement or key that is missing or of the wrong type stays as it is.
  /// False, with nothing changed, when the text is not a JSON object.
  bool ReadJson(std::string_view json);
};
