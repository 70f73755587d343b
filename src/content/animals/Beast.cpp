/*
 * Finds a species' row, derives its traits and, at the first request, builds its one shared
 * creature. A skeleton and a hide are made from the row, and the body, coats and seat of the horns
 * all follow from that same hide, so that they fit each other. The motions are worked out later,
 * whenever one is asked of the creature.
 */
#include "content/animals/Beast.h"

#include <stdexcept>

namespace content::animals {
namespace {

/// The young, the grown and the record head.
constexpr float kHornAges[] = {0.72f, 0.86f, 1};

/// What every coat gets last of all.
std::vector<Mark> WithCommonMarks(const Species& species) {
  std::vector<Mark> marks = species.marks;
  // The mouth: dark lips, the tongue and the palate.
  marks.push_back({kJaw, 0x30201e, {0, 1}, {0, 0.4f}, 0.03f});
  marks.push_back({kJaw, 0x84343a, {0, 0.8f}, {0, 0.22f}, 0.03f});
  marks.push_back({kHead, 0x5a2426, {0.58f, 0.84f}, {0.86f, 1}, 0.02f});
  // A paw of 0 means hooves, so only such legs get the dark band at their end.
  if (species.legs.paw == 0) marks.push_back({kLegs, 0x29221e, {0.89f, 1}, {0, 1}, 0.008f});
  return marks;
}

void Build(const Species& species, Creature& creature) {
  const Skeleton skeleton(species);
  const auto hide = std::make_shared<const std::vector<Shell>>(ShapeHide(species, skeleton));

  creature.traits = TraitsOf(species);
  creature.size = species.size;
  creature.bones = skeleton.Bones();
  creature.body = BuildBody(species, skeleton, *hide);
  creature.organs = BuildOrgans(species, skeleton);
  creature.zones = FitZones(species, skeleton);
  for (const uint32_t skin : species.skins)
    creature.skins.push_back(PaintCoat(hide, skin, WithCommonMarks(species)));
  if (const Horns* horns = species.horns) {
    // Measured from the head's joint, so that the horns sit right on the head bone.
    const Vec3 seat =
        ShellOf(*hide, kHead).PositionAt(horns->seat.x, horns->seat.y) - skeleton.Joint(kHeadBone);
    for (const float age : kHornAges) creature.headgear.push_back(BuildHorns(*horns, seat, age));
  }
  // Species and creature are held by reference and must stay where they are. The skeleton is a
  // copy, to which the living and dying performances refer in turn, so they last no longer than
  // this function. Lying is sorted out first, as PerformDeath has no entry for it; beyond that,
  // the motions up to Hit must precede the deaths in their enumeration.
  creature.perform = [&species, &creature, skeleton](Motion motion) {
    if (motion == Motion::Lying) return PerformLying(species, creature, skeleton);
    return motion <= Motion::Hit ? PerformAlive(species, skeleton, creature.traits, motion)
                                 : PerformDeath(creature, skeleton, motion);
  };
}

}  // namespace

const Species& RowOf(Korvel::AnimalName name) {
  for (const auto table : SpeciesTables()) {
    if (const auto row = std::ranges::find(table, name, &Species::name); row != table.end()) return *row;
  }
  throw std::out_of_range("a species has no row in the table");
}

AnimalTraits TraitsOf(const Species& species) {
  const Skeleton skeleton(species);
  // Animals of any size move alike when their speed goes with the root of their legs' length.
  const float pace = std::sqrt(species.size * species.torso.flank);
  // With a size of 1 and a flank of 0.64 the pace is 0.8: it walks at 1.04 and runs at 4.16, or at
  // 4.96 if it is a predator.
  const float sprint = species.predator ? 6.2f : 5.2f;
  return {species.displayName,
          species.family,
          species.predator,
          species.homes,
          species.size * std::max(1.0f, skeleton.Joint(kEarBone).y + species.ears.length * 0.7f),
          species.size * (skeleton.OnHead(1, 0).z + species.torso.length / 2),
          1.3f * pace,
          sprint * pace};
}

const Creature& CreatureOf(Korvel::AnimalName name) {
  static Creature creatures[Korvel::kAnimalNameCount];
  const Species& species = RowOf(name);
  Creature& creature = creatures[static_cast<int>(name)];
  // The body doubles as the sign that the creature is built. It is filled in place, because its
  // perform function keeps a reference to it.
  if (!creature.body) Build(species, creature);
  return creature;
}

}  // namespace content::animals
