// The table of birds, and the builder that makes a creature of each row.
//
// Lengths are shares of one wing, from the middle of the back to its tip.
#pragma once

#include "content/animals/Creature.h"
#include "content/animals/Shell.h"

namespace content::animals {

struct BirdSpecies {
  std::string_view displayName;
  std::vector<Habitat> homes;
  float span;
  /// Length, and girth.
  Vec2 body, neck;
  float head;
  /// Length, and how far its tip hooks down.
  Vec2 beak;
  uint32_t beakColor;
  /// Length, and half the width of its end.
  Vec2 tail;
  /// A wing from front to back, and how much of that is left at its tip: much of it makes fingers.
  float chord, tipShare;
  /// Of legs that trail behind; 0 when they are tucked away.
  float legs;
  float beatsPerSecond;
  uint32_t plumage;
  /// The wing's coverts and its flight feathers.
  uint32_t coverts, quills;
  std::vector<Mark> marks;
};

/// The right wing's bones; the left one's follow.
enum BirdBone { kWingBone = kSharedBoneCount, kWingTipBone };
inline constexpr int kBonesPerWing = 2;

/// Built at the first call.
const Creature& CreatureOf(Bird bird);

Performance PerformFlight(const BirdSpecies& species, const Creature& creature, Motion motion);

}  // namespace content::animals
