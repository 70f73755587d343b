// The ads framework's managers are found the same way as the game's.
#pragma once

#include "game/KorvelGameplayKit/Utils/Singleton.h"

namespace KorvelRemoteAds {

using ::Singleton;

}  // namespace KorvelRemoteAds
