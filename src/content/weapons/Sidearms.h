// The knife and the grenades that every hunter carries. Each is inactive until a weapon hands off to it.
#pragma once

#include "platform/scene/SceneObject.h"

namespace content {

/// `view` is at the eye, on the weapon's layer.
SceneObject& AddKnife(SceneObject& view, SceneObject& rayfirer);
SceneObject& AddGrenadeThrower(SceneObject& view, SceneObject& player);

}  // namespace content
