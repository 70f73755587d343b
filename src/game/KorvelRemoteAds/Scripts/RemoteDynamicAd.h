// One place in the game where an interstitial may show, and how often it does.
#pragma once

#include <string>
#include <string_view>

class RemoteDynamicAd {
 public:
  bool enabled = false;
  /// Network names between commas. "static" in front puts AdMob's second slot first; otherwise it is last.
  std::string networkSequence;
  /// Seconds; only the idle and gameplay-break placements have a timer.
  float adWaitTime = 0;
  /// The first count at which it may show.
  int levelToStartFrom = 0;
  /// It shows when the count is a multiple of this.
  int skipLevel = 0;

  void SetDefaultValues(float defaultTime, std::string_view adName);
  void InitShowCounter(std::string_view adName);
  /// Counts one more occasion, in this and later runs, and says whether it gets an ad.
  bool CanShowLevelBasedAd();
  bool CanShowStaticAdFirst() const;

  bool GetEnabled() const { return enabled; }
  const std::string& GetSequence() const { return networkSequence; }
  float GetTime() const { return adWaitTime; }

 private:
  std::string SHOWCOUNTER_PREF;
  int showCounter = 0;
};
