#include "content/ui/ScreenButtons.h"

namespace content {

Korvel::UIButtonOnClick& SwitchesTo(Button& button, Korvel::UIState state) {
  auto& switcher = button.Object().Add<Korvel::UIButtonOnClick>();
  switcher.triggerUI = state;
  return switcher;
}

}  // namespace content
