// The app's settings and its achievements.
#pragma once

class SceneObject;

namespace content {

/// Adds `SocialManager` with both, and `ShareManager`.
void AddSocial(SceneObject& root);

}  // namespace content
