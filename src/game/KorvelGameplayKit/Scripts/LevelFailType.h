// The five ways to lose a level.
#pragma once

#include <array>
#include <string_view>

namespace Korvel {

enum class LevelFailType { TIMEUP, HEALTHZERO, HEADSHOT_MISSED, LUNGSHOT_MISSED, ENEMY_FARAR };

/// The member's name, for the log and analytics.
constexpr std::string_view NameOf(LevelFailType type) {
  constexpr std::array kNames{"TIMEUP", "HEALTHZERO", "HEADSHOT_MISSED", "LUNGSHOT_MISSED", "ENEMY_FARAR"};
  return kNames[static_cast<size_t>(type)];
}

}  // namespace Korvel
