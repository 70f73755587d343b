// A developer's panel with a button for every ad format, placement and timer.
#pragma once

#include "platform/scene/Component.h"

class Button;

class AppLovinAdsTester : public Component {
 public:
  Ref<Button> showAppOpenBtn, showRewardedBtn;
  Ref<Button> showNativeBtn, showBannerSimpleBtn, showBannerRectBtn;
  Ref<Button> hideBannerSimpleBtn, hideBannerRectBtn, hideNativeBtn;
  Ref<Button> mainmenuBtn, levelSelectionBtn, pauseBtn, levelEndBtn, onDemandBtn;
  Ref<Button> startGameplayBtn, stopGameplayBtn, idleBtn;

 protected:
  void OnFirstFrame() override;
};
