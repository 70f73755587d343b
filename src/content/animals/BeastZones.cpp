/*
 * Fits a beast with simple boxes and capsules that tell where a shot struck, each bound to a bone.
 * FitZones takes the sizes from the species and the positions from the skeleton, mostly padded by
 * a common margin. Flanks and head are made once for each side so that the type also tells the
 * side, and the organ zones are made to protrude sideways beyond them.
 */
#include "content/animals/Beast.h"

namespace content::animals {
namespace {

using Korvel::AnimalColliderType;

/// Zones are a little fuller than the body, which bobs and sways within them.
constexpr float kMargin = 0.025f;

HitZone Block(AnimalColliderType type, int bone, Vec3 from, Vec3 to) {
  // The corners may come in either order, which the mirrored flanks rely on: from x = 0 to x =
  // -0.3 gives a size of 0.3 centred on -0.15.
  return {type, bone, {(from + to) / 2.0f}, BoxShape{glm::abs(to - from)}};
}

/// A capsule whose round ends are centred on the two points.
HitZone Limb(AnimalColliderType type, int bone, Vec3 from, Vec3 to, float radius) {
  // The capsule's height includes both round ends: points 0.4 apart with a radius of 0.1 give 0.6.
  // The two points must differ, or there is no direction to turn toward.
  return {type,
          bone,
          {(from + to) / 2.0f, FromToRotation(kUp, Normalized(to - from))},
          CapsuleShape{radius, Distance(from, to) + 2 * radius}};
}

}  // namespace

std::vector<HitZone> FitZones(const Species& species, const Skeleton& skeleton) {
  using enum AnimalColliderType;
  const Torso& torso = species.torso;
  const Head& head = species.head;
  const float width = std::max(torso.width, torso.hipWidth) + kMargin;
  // These cut the trunk along its length. For a length of 1 the rear blocks run from -0.525 to
  // -0.05, the forward ones to 0.34, and the front block from there to 0.525.
  const float half = torso.length / 2, shoulder = torso.length * 0.34f, waist = -torso.length * 0.05f;
  std::vector<HitZone> zones;

  const float headRadius = std::max(head.skull.x, head.skull.y) + kMargin;
  for (const int side : {1, -1}) {
    const AnimalColliderType flank = side > 0 ? BODY_RIGHT : BODY_LEFT;
    zones.push_back(Block(flank, kRootBone, {0, torso.belly, -half - kMargin},
                          {side * width, std::max(torso.croup, torso.back) + kMargin, waist}));
    zones.push_back(
        Block(flank, kRootBone, {0, torso.chest - kMargin, waist}, {side * width, 1 + kMargin, shoulder}));
    // The two head capsules overlap almost wholly. Shifting each by half a margin puts the right
    // one outermost on the right and the left one on the left.
    const float aside = side * kMargin / 2;
    // The front centre stops 0.7 of a radius short of the nose, so the round end passes it by 0.3
    // of a radius.
    zones.push_back(Limb(side > 0 ? HEAD_RIGHT : HEAD_LEFT, kHeadBone, skeleton.OnHead(0.25f, 0, aside),
                         skeleton.OnHead(1 - headRadius * 0.7f / head.length, 0, aside), headRadius));
  }
  zones.push_back(Block(BODY_FRONT, kChestBone, {-width, torso.chest, shoulder}, {width, 1, half + kMargin}));
  // The neck stays slimmer than the head, so that it never shields it.
  zones.push_back(Limb(BODY_FRONT, kNeckBone, skeleton.Joint(kNeckBone),
                       Lerp(skeleton.Joint(kNeckBone), skeleton.Joint(kHeadBone), 0.72f),
                       std::min(species.neck.base.y + kMargin, headRadius + kMargin)));

  // The organs reach out past the zones around them: from the side, a shot at one strikes it first.
  const Organ brain = BrainOf(species, skeleton), lungs = LungsOf(species);
  // The head capsules reach headRadius plus half a margin sideways; a full margin here makes the
  // brain's box stick out by the other half. The lungs' box does the same against the flanks.
  const Vec3 temple = kRight * (headRadius + kMargin);
  zones.push_back({HEADSHOT,
                   kHeadBone,
                   {brain.center, AngleAxis(head.pitch, kRight)},
                   BoxShape{Vec3(temple.x, brain.radii.y, brain.radii.z) * 2.0f}});
  const Vec3 reach{width + kMargin / 2, lungs.radii.y + kMargin, lungs.radii.z};
  zones.push_back(Block(LUNGSSHOT, kChestBone, lungs.center - reach, lungs.center + reach));

  // A flank of 0.5 and a shin of 0.04 give a sweep of 0.16, stretched to 0.208 in front.
  const float sweep = 0.06f + torso.flank * 0.12f + species.legs.shin;
  // One box covers both legs of a pair. It hangs on the root bone, so it stays in place while the
  // legs swing through it.
  for (const int leg : {kForelegBone, kHindLegBone}) {
    const Vec3 knee = skeleton.Joint(leg + kLower);
    const float outer = knee.x + species.legs.forearm;
    zones.push_back(
        Block(LEGS, kRootBone, {-outer, 0, knee.z - sweep}, {outer, torso.belly, knee.z + sweep * 1.3f}));
  }
  const std::vector<Vec3>& tail = skeleton.TailPath();
  // Starts at the second point of the path, so TailPath must give at least two.
  zones.push_back(Limb(TAIL, kTailBone, tail[1], tail.back(), species.tail.girth.y + 2 * kMargin));
  return zones;
}

}  // namespace content::animals
