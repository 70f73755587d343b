// Turns a row of the table of species into a creature.
//
// BeastHide.cpp and BeastLegs.cpp give it its shape, BeastDetails.cpp its face, hair and organs,
// BeastZones.cpp its hit zones, BeastGaits.cpp its life and BeastDeaths.cpp its end.
#pragma once

#include "content/animals/Shell.h"
#include "content/animals/Skeleton.h"

namespace content::animals {

/// Built at the first call.
const Creature& CreatureOf(Korvel::AnimalName name);
const Species& RowOf(Korvel::AnimalName name);
AnimalTraits TraitsOf(const Species& species);

/// One shell for each part; paired parts are the right one.
std::vector<Shell> ShapeHide(const Species& species, const Skeleton& skeleton);
Shell ForelegShell(const Species& species, const Skeleton& skeleton, const Shell& body);
Shell HindLegShell(const Species& species, const Skeleton& skeleton, const Shell& body);
const Shell& ShellOf(const std::vector<Shell>& hide, Part part);

std::shared_ptr<const Mesh> BuildBody(const Species& species, const Skeleton& skeleton,
                                      const std::vector<Shell>& hide);
std::shared_ptr<const Mesh> BuildOrgans(const Species& species, const Skeleton& skeleton);

/// An ellipsoid in the creature's frame: where an organ is, both to see and to hit.
struct Organ {
  Vec3 center, radii;
};
Organ BrainOf(const Species& species, const Skeleton& skeleton);
Organ LungsOf(const Species& species);
std::vector<HitZone> FitZones(const Species& species, const Skeleton& skeleton);

/// For every motion up to `Motion::Hit`.
Performance PerformAlive(const Species& species, const Skeleton& skeleton, const AnimalTraits& traits,
                         Motion motion);
// These need the finished meshes, to lay them on the ground.
Performance PerformLying(const Species& species, const Creature& creature, const Skeleton& skeleton);
Performance PerformDeath(const Creature& creature, const Skeleton& skeleton, Motion motion);

}  // namespace content::animals
