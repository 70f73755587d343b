// One banner of one network. A banner that has loaded stays hidden until it is asked to show.
#pragma once

#include "platform/scene/Component.h"

namespace KorvelRemoteAds {

/// The standard banner, or the medium rectangle.
enum class BannerType { SimpleBanner, BannerRect };

class BaseBannerAd : public Component {
 public:
  bool IsBannerLoaded() const { return isBannerLoaded; }
  /// Ignored while an earlier request is unanswered.
  virtual void RequestNewAd() = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;

 protected:
  /// No request is under way any more.
  void Settle(bool loaded) {
    isBannerLoaded = loaded;
    isAlreadyRequesting = false;
  }

  bool isBannerLoaded = false;
  bool isAlreadyRequesting = false;
};

}  // namespace KorvelRemoteAds
