// The game's mark: a stag in the sights, beside its name.
#pragma once

#include "content/ui/Widgets.h"

namespace content {

/// It is 400 by 150 units, times `scale`.
void AddLogo(SceneObject& parent, Vec2 anchor, Vec2 offset, float scale = 1);

}  // namespace content
