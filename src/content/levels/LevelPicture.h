// The postcards that stand for the levels on the screens.
#pragma once

#include "content/lands/Land.h"
#include "platform/ui/Sprite.h"

namespace content {

/// A land at that time of day, 16:9.
const Sprite& LevelPicture(Habitat habitat, TimeOfDay time);

}  // namespace content
