// One interstitial slot of one network: what a placement's waterfall walks over.
#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace KorvelRemoteAds {

class BaseInterstitialAd : public Component {
 public:
  std::string interstitialAdID;
  /// For the log.
  std::string interstitialName;

  bool IsLoaded() const { return isLoaded; }
  /// False when no ad is ready.
  virtual bool ShowInterstitialAd() = 0;
  virtual void RequestNewAd() = 0;
  virtual bool IsAdAvailable() const = 0;

 protected:
  /// Asks for the next ad, and restarts whichever timer brought this one.
  void FollowClosedAd();

  bool isLoaded = false;
};

}  // namespace KorvelRemoteAds
