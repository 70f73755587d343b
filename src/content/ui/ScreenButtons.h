// Buttons that take the screen manager to another screen.
#pragma once

#include "content/ui/Widgets.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIButtonOnClick.h"

namespace content {

/// Takes any button of the widget set:
///
///   SwitchesTo(AddButton(screen, "Store", place, ButtonStyle::Secondary), Korvel::UIState::STORE);
///   SwitchesTo(AddBackButton(screen), Korvel::UIState::MAIN_MENU);
///
/// The button's own action, if it has one, runs before the switch.
Korvel::UIButtonOnClick& SwitchesTo(Button& button, Korvel::UIState state);

}  // namespace content
