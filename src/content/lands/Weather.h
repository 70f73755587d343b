// What drifts through the air of a land.
#pragma once

#include "content/lands/LandStyle.h"

class SceneObject;

namespace content {

/// Fills the air around `center` with it, for as long as `parent` lives.
void AddDrift(SceneObject& parent, Drift drift, Vec3 center);

}  // namespace content
