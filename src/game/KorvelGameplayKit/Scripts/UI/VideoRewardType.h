// What the player was promised for watching a rewarded video.
#pragma once

#include <cstdint>
#include <string_view>

namespace Korvel {

enum class VideoRewardType : int32_t {
  NONE,
  EXTRA_TIME,              ///< The failed level goes on.
  COINS,                   ///< A purse of coins.
  XCOINS,                  ///< Three times the level's reward.
  ONETIME_WEAPON,          ///< A locked weapon for one level.
  XADS_FOR_WEAPON_UNLOCK,  ///< One video toward owning a weapon.
};

/// The member's name, which analytics receive as the item id.
std::string_view NameOf(VideoRewardType type);

}  // namespace Korvel
