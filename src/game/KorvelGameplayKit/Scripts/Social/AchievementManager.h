// Marks the object that stands for the achievements in the scene. `SocialManager` does the work.
#pragma once

#include "platform/scene/Component.h"

namespace Korvel {

class AchievementManager : public Component {};

}  // namespace Korvel
