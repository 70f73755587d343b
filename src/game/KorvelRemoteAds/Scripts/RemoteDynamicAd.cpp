/*
 * Decides whether one ad placement is due, from a saved count of its occasions and two level
 * settings, and whether the static slot goes first.
 */
#include "game/KorvelRemoteAds/Scripts/RemoteDynamicAd.h"

#include "game/KorvelRemoteAds/Scripts/Utilities/SavedCount.h"
#include "platform/core/Strings.h"

void RemoteDynamicAd::SetDefaultValues(float defaultTime, std::string_view adName) {
  InitShowCounter(adName);
  enabled = true;
  networkSequence = "static,admob,applovin";
  adWaitTime = defaultTime;
  levelToStartFrom = 1;
  skipLevel = 1;
}

void RemoteDynamicAd::InitShowCounter(std::string_view adName) {
  SHOWCOUNTER_PREF = std::string(adName) + "_SHOWCOUNTER";
  showCounter = Prefs::GetInt(SHOWCOUNTER_PREF);
}

bool RemoteDynamicAd::CanShowLevelBasedAd() {
  // Counting comes first, so refused occasions count too: with a start of 3 and a skip of 2,
  // counts 4, 6 and 8 get an ad.
  showCounter = KorvelRemoteAds::SaveNextCount(SHOWCOUNTER_PREF, showCounter);
  return showCounter >= levelToStartFrom && KorvelRemoteAds::IsMultiple(showCounter, skipLevel);
}

bool RemoteDynamicAd::CanShowStaticAdFirst() const {
  return Contains(Split(networkSequence, ",").front(), "static");
}
