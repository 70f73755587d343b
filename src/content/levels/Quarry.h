// Fills a level with what is hunted in it.
#pragma once

#include "content/levels/Field.h"
#include "content/levels/LevelPlan.h"

namespace content {

/// An animal of that species, set up for its part. With `xRay` it counts toward head and lung shots.
Template QuarryTemplate(Korvel::AnimalName species, Role role, float toughness, bool xRay = false);
Template QuarryTemplate(Bird species);

/// Birds have no names of their own, so they take the numbers after the last beast's: the trophy scene can
/// then tell them apart.
inline Korvel::AnimalName TrophyNameOf(Bird bird) {
  return static_cast<Korvel::AnimalName>(Korvel::kAnimalNameCount + static_cast<int>(bird));
}

/// Puts the plan's herds and flocks on the field, with escape zones if any of them flee.
void AddHerds(Field& field, const LevelPlan& plan, bool xRay);
/// The lanes, volumes and managers of a kill-X level.
void AddWaves(Field& field, const LevelPlan& plan);
/// The spawner of an endless level, which draws on every species of the land.
void AddSpawner(Field& field, const LevelPlan& plan);

}  // namespace content
