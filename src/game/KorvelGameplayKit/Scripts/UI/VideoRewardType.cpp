/*
 * Names a reward by using its enum value as an index, so the table must keep the enum's order.
 */
#include "game/KorvelGameplayKit/Scripts/UI/VideoRewardType.h"

#include <array>

namespace Korvel {

std::string_view NameOf(VideoRewardType type) {
  constexpr std::array kNames{"NONE",   "EXTRA_TIME",     "COINS",
                              "XCOINS", "ONETIME_WEAPON", "XADS_FOR_WEAPON_UNLOCK"};
  return kNames.at(static_cast<size_t>(type));
}

}  // namespace Korvel
