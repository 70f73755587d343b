#include "content/ui/ScreenButtons.h"

namespace content {

Korvel::UIButtonOnClick& SwitchesTo(Button& button, Korvel::UIState state) {
  auto& switcher = button.Object().Add<Korvel::UIButtonOnClick>();
  switcher.triggerUI = state;
  // The button darkens by itself; darkened twice it would look disabled.
  switcher.pressedColor = switcher.normalColor;
  return switcher;
}

}  // namespace content
