// The screens of the game, of which exactly one is current.
#pragma once

#include <cstdint>
#include <string_view>

namespace Korvel {

enum class UIState : int32_t {
  MAIN_MENU,
  LEVEL_SELECTION,
  STORE,
  IN_GAME,
  PAUSED,
  TIMEUP_FAILED,
  HEALTH_FAILED,
  LEVEL_FAILED,
  LEVEL_COMPLETED,
  LOADING,
  SETTINGS,
  BEFORE_LEVELCOMPLETED,
  NONE,
  HEADSHOT_FAILED,
  LUNGSHOT_FAILED,
  ENEMY_FARAR,  ///< An animal escaped.
};

/// The member's name, from which analytics events are named.
std::string_view NameOf(UIState state);

}  // namespace Korvel
