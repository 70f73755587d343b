// The HUD's pause button. Once the hunt has been decided there is nothing left to pause: the ending
// takes the screen a moment later, and a pause screen opened in that moment would vanish by itself.
// So the button goes dull and deaf from the first frame of an ending until another hunt begins.
#pragma once

#include "game/KorvelGameplayKit/Scripts/UI/UIButtonOnClick.h"

class Button;

namespace content {

class PauseSwitch final : public Korvel::UIButtonOnClick {
 public:
  /// Only while a hunt is on, perhaps about to end without the player having seen it yet.
  static bool CanPause();

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnFrame() override;

 private:
  Ref<Button> button_;
};

}  // namespace content
