// Put on a button: asks for the main-menu interstitial at every so many clicks.
#pragma once

#include <string_view>

#include "platform/scene/Component.h"

class AdCall : public Component {
 public:
  /// One count for every such button in the game.
  static constexpr std::string_view CURRENT_LEVEL_PREFS = "CURRENT_LEVEL_PREFS";

  /// An ad when the count is a multiple of this; never for 0.
  int remainder = 0;

  void OnClick();

 protected:
  void OnFirstFrame() override;
};
