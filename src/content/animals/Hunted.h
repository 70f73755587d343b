// Makes a creature fair game.
#pragma once

#include "content/animals/Creature.h"

namespace content::animals {

/// Gives `root` a figure, hit zones, a voice and every component that the rules expect of an animal or a
/// bird.
void MakeHunted(SceneObject& root, const Creature& creature);

}  // namespace content::animals
