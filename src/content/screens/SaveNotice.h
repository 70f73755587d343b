// The line at the head of the screen that tells the player when progress is not reaching the disk, or
// when an old save could not be read and the game started afresh. It shows on the menus and at the ends
// of levels, and keeps out of the hunt.
#pragma once

#include "platform/scene/SceneObject.h"

namespace content {

void AddSaveNotice(SceneObject& root);

}  // namespace content
