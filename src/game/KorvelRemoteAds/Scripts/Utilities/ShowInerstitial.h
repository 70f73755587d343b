// Put on a screen: asks for that screen's interstitial whenever it comes up.
#pragma once

#include "platform/scene/Component.h"

class ShowInerstitial : public Component {
 public:
  enum class ScreenType { MAIN_MENU, LEVEL_SELECTION, PAUSE, LEVEL_END, ON_DEMAND };

  ScreenType screenType = ScreenType::MAIN_MENU;
  /// Keeps a saved count of how often this object has come up. It must then have a parent.
  bool isAlernate = false;

  static void ShowInterstitialAd(ScreenType type);

 protected:
  void OnEnable() override;
};
