// A creature's visible self in the scene: its armature, its skin and its headgear, under one child of a root.
#pragma once

#include <vector>

#include "content/animals/Creature.h"

class Armature;
class Renderer;

namespace content::animals {

struct Figure {
  /// Carries the rest, in the creature's own frame.
  Ref<SceneObject> model;
  Ref<Renderer> skin;
  /// On `model`.
  Ref<Armature> armature;
  std::vector<Ref<SceneObject>> headgear;
};

/// At rest, in its first skin and its finest headgear. The caller adds the root's `Animation`.
Figure AddFigure(SceneObject& root, const Creature& creature);
/// A figure that performs `motion` whenever it is active.
void AddDisplayFigure(SceneObject& root, const Creature& creature, Motion motion);

}  // namespace content::animals
