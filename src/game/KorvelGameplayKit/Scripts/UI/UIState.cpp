/*
 * Names a screen by using its enum value as an index, so the table must keep the enum's order, and
 * a value past its end throws.
 */
#include "game/KorvelGameplayKit/Scripts/UI/UIState.h"

#include <array>

namespace Korvel {

std::string_view NameOf(UIState state) {
  constexpr std::array kNames{
      "MAIN_MENU",     "LEVEL_SELECTION",       "STORE",        "IN_GAME",         "PAUSED",
      "TIMEUP_FAILED", "HEALTH_FAILED",         "LEVEL_FAILED", "LEVEL_COMPLETED", "LOADING",
      "SETTINGS",      "BEFORE_LEVELCOMPLETED", "NONE",         "HEADSHOT_FAILED", "LUNGSHOT_FAILED",
      "ENEMY_FARAR"};
  return kNames.at(static_cast<size_t>(state));
}

}  // namespace Korvel
