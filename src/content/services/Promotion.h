// The two screens that show the makers' other apps.
#pragma once

class SceneObject;

namespace content {

/// Adds `InGamePromoManager` and `MoreGamesManager`, each on a canvas of its own.
void AddPromotion(SceneObject& root);

}  // namespace content
