// The part of the HUD that the rig brings along: rounds and grenades in the corner, and the red of a wound.
#pragma once

#include "platform/scene/SceneObject.h"

class playercontroller;
class weaponselector;

namespace content {

void AddRigHud(SceneObject& rig, playercontroller& player, weaponselector& selector);

}  // namespace content
