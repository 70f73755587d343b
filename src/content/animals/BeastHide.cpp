/*
 * Builds the skin of a four-legged beast as a list of shells, from the species' proportions and
 * the joints of its skeleton. Trunk, neck, head and jaw are described by ribs, each a top and a
 * bottom point in side view with a width and a bone binding, while ears and tail are made as rings
 * directly. ShapeHide makes the body first, because both leg builders lay their upper rings onto
 * its surface. ShellOf then finds a part in the finished list. Heights use a scale in which the
 * back above the chest stands at 1.
 */
#include "content/animals/Beast.h"

namespace content::animals {
namespace {

/// A circle made squarer, and wider at the bottom than at the top by `sag`.
Outline Barrel(int sides, float sag) {
  Outline outline = Circle(sides);
  for (Vec2& point : outline) {
    // The power works on absolute values and the sign is put back, since a negative base with a
    // fractional exponent gives no number. Coordinates of 0 and 1 stay put while those between
    // grow: 0.707 becomes about 0.737, which pushes the diagonals outward.
    point = glm::sign(point) * glm::pow(glm::abs(point), Vec2(0.88f));
    // With a sag of 0.1 a point at y = 1 keeps 0.9 of its width and one at y = -1 gets 1.1. A
    // negative sag, as the jaw uses, turns this round.
    point.x *= 1 - sag * point.y;
  }
  return outline;
}

Outline TrunkOutline() { return Barrel(12, 0.1f); }

/// Where the body ends and the neck begins.
Rib Collar(const Species& species) {
  const Torso& torso = species.torso;
  const float depth = 1 - torso.chest;
  // A neck set at 0.38 or lower leaves the collar alone; a higher value lowers it, the bottom more
  // than the top. With a chest of 0.4 and a set of 0.68, drop is 0.18, the top falls from 0.995 to
  // 0.932 and the bottom from 0.544 to 0.4.
  const float drop = std::max(0.0f, species.neck.set - 0.38f) * depth;
  return {{torso.length * 0.37f, 0.995f - drop * 0.35f},
          {torso.length * 0.49f, torso.chest + depth * 0.24f - drop * 0.8f},
          Lerp(torso.width, species.neck.base.x, 0.4f),
          {kChestBone, kNeckBone, 0.15f}};
}

// The chest's share of the binding grows from 0 at the rump to 0.9 and then to the chest bone
// alone, so the bend between the two bones is spread along the trunk.
Shell BodyShell(const Species& species) {
  const Torso& t = species.torso;
  const auto rib = [&](float z, float top, float bottom, float width, float chestShare) {
    // Only z is scaled by the torso's length; top and bottom are heights already. Both ends share
    // one z, so these ribs stand upright.
    return Rib{{z * t.length, top}, {z * t.length, bottom}, width, {kRootBone, kChestBone, chestShare}};
  };
  const auto rump = [&](float share) { return Lerp(t.croup, t.flank, share); };
  // The first rib has equal top and bottom and no width, which closes the rump to a point. The
  // last is the collar, left open for the neck to continue from.
  return {kBody,
          {rib(-0.52f, rump(0.58f), rump(0.58f), 0, 0),
           rib(-0.5f, rump(0.34f), rump(0.86f), t.hipWidth * 0.55f, 0),
           rib(-0.43f, rump(0.12f), rump(0.99f), t.hipWidth * 0.88f, 0),
           rib(-0.29f, t.croup, t.flank, t.hipWidth, 0),
           rib(-0.14f, Lerp(t.croup, t.back, 0.55f), Lerp(t.flank, t.belly, 0.5f),
               (t.hipWidth + t.width) * 0.48f, 0.15f),
           rib(0, t.back, t.belly, t.width, 0.5f),
           rib(0.15f, Lerp(t.back, 1.0f, 0.76f), Lerp(t.belly, t.chest, 0.85f), t.width, 0.9f),
           {{t.length * 0.27f, 1}, {t.length * 0.34f, t.chest}, t.width * 0.95f, {kChestBone}},
           Collar(species)},
          TrunkOutline()};
}

Shell NeckShell(const Species& species, const Skeleton& skeleton) {
  const Neck& neck = species.neck;
  const Vec2 from = SideView(skeleton.Joint(kNeckBone)), to = SideView(skeleton.Joint(kHeadBone));
  const auto rib = [&](float share, Vec2 girth, float angle, Binding bones) {
    const Vec2 center = from + (to - from) * share;
    // Girth is measured from the centre, so a rib is twice girth.y tall. An angle of 0 stands it
    // upright, and a positive angle tips its top backward.
    const Vec2 up = Vec2(-std::sin(Radians(angle)), std::cos(Radians(angle))) * girth.y;
    return Rib{center + up, center - up, girth.x, bones};
  };
  // The last rings tip over toward the head, which gives the neck its arch.
  const float arch = Lerp(neck.angle, -species.head.pitch, 0.3f);
  // Starting from the same Collar and outline as the body's last rib makes the two shells meet
  // exactly, so change them together. The last rib lies at 1.1, past the head joint, and has no
  // girth, which ends the neck in a point inside the head.
  return {kNeck,
          {Collar(species), rib(0.38f, neck.base, neck.angle * 0.85f, {kChestBone, kNeckBone, 0.75f}),
           rib(0.7f, Lerp(neck.base, neck.top, 0.65f), neck.angle * 0.9f, {kNeckBone}),
           rib(0.97f, neck.top, arch, {kNeckBone, kHeadBone, 0.6f}), rib(1.1f, Vec2(0), arch, {kHeadBone})},
          TrunkOutline()};
}

/// The height of the mouth above the head's axis.
float LipLine(const Head& head) { return head.skull.y - head.dish - head.muzzle.y * 1.55f; }

// Forward runs along the head, with the nose at 1, and top and bottom are offsets from its axis.
// OnHead places both points, so the rib is tied to the skeleton's head and not to the world's
// upright.
Rib HeadRib(const Skeleton& skeleton, float forward, float top, float bottom, float width, int bone) {
  return {SideView(skeleton.OnHead(forward, top)), SideView(skeleton.OnHead(forward, bottom)), width, {bone}};
}

Shell HeadShell(const Head& head, const Skeleton& skeleton) {
  const auto rib = [&](float forward, float top, float bottom, float width) {
    return HeadRib(skeleton, forward, top, bottom, width, kHeadBone);
  };
  const float width = head.skull.x, depth = head.skull.y;
  // The mouth lies 1.55 muzzle heights below the bridge. Head and jaw both take it from LipLine,
  // which keeps their edges matched.
  const float bridge = depth - head.dish, lip = LipLine(head);
  const float nose = Lerp(bridge, lip, 0.35f);
  // Ribs up to head.stop shape the skull, those after it the muzzle, and zero-sized ones close
  // both ends. They advance in order only while head.stop stays below about 0.91; beyond that the
  // rib at Lerp(head.stop, 1, 0.7) would pass the one at 0.975.
  return {kHead,
          {rib(-0.05f, 0, 0, 0), rib(0, depth * 0.62f, -depth * 0.6f, width * 0.62f),
           rib(head.stop * 0.24f, depth * 0.94f, -depth * 0.93f, width * 0.92f),
           rib(head.stop * 0.55f, depth, -depth, width),
           rib(head.stop * 0.86f, Lerp(depth, bridge, 0.16f), Lerp(-depth, lip, 0.3f), width * 0.88f),
           rib(head.stop + 0.05f, Lerp(depth, bridge, 0.66f), Lerp(-depth, lip, 0.85f),
               Lerp(width, head.muzzle.x, 0.7f)),
           rib(Lerp(head.stop, 1.0f, 0.7f), bridge + 0.004f, lip - 0.003f, head.muzzle.x * 1.06f),
           rib(0.975f, bridge - 0.003f, lip + 0.003f, head.muzzle.x * 0.86f), rib(1, nose, nose, 0)},
          Barrel(12, 0.1f)};
}

Shell JawShell(const Head& head, const Skeleton& skeleton) {
  const auto rib = [&](float forward, float top, float bottom, float width) {
    return HeadRib(skeleton, forward, top, bottom, width, kJawBone);
  };
  // The chin hangs half a muzzle height below the lip, but never more than 0.035. The teeth line
  // rises above the lip, so the closed jaw overlaps the upper head and shows no gap.
  const float lip = LipLine(head), chin = lip - std::min(head.muzzle.y * 0.5f, 0.035f),
              teeth = lip + head.muzzle.y * 0.6f;
  // The first rib is left open, but it is narrower and shallower than the skull's rib at the same
  // place, which hides it.
  return {kJaw,
          {rib(head.stop * 0.55f, -head.skull.y * 0.3f, -head.skull.y * 0.95f, head.skull.x * 0.55f),
           rib(head.stop + 0.05f, teeth, Lerp(-head.skull.y, chin, 0.65f), head.muzzle.x * 0.98f),
           rib(0.9f, teeth, chin, head.muzzle.x * 0.76f), rib(0.96f, lip, lip, 0)},
          Barrel(8, -0.12f)};
}

Shell EarShell(const Ears& ears, const Skeleton& skeleton) {
  // A scoop, hollow in front.
  const Outline scoop{{0, -0.25f}, {-1, 0.7f}, {-0.72f, -0.5f}, {0, -1}, {0.72f, -0.5f}, {1, 0.7f}};
  const Quat turn = FromEuler({-10 * (1 + ears.roundness), 32, -ears.spread});
  // Roundness is signed: positive values widen the ear's upper part, negative ones narrow it and
  // broaden the root. Only one of these two can be above zero.
  const float round = std::max(0.0f, ears.roundness), pricked = std::max(0.0f, -ears.roundness);
  // Each pair is a share of the ear's length and a share of its width. The first lies at -0.2 to
  // sink the root below the joint, the last has no width and closes the tip. With a roundness of 1
  // the third cut is (0.88, 0.72), with -1 it is (0.72, 0.46).
  const Vec2 widths[] = {{-0.2f, 0.5f + 0.25f * round + 0.6f * pricked},
                         {0.38f + 0.1f * round - 0.1f * pricked, 1},
                         {0.72f + 0.16f * round, 0.66f + 0.06f * round - 0.2f * pricked},
                         {1, 0}};
  std::vector<MeshBuilder::Ring> rings;
  for (const Vec2 cut : widths) {
    MeshBuilder::Ring& ring = rings.emplace_back();
    for (const Vec2 point : scoop) {
      const Vec3 corner =
          Vec3(-point.x, 0, point.y * 0.55f) * (ears.width * cut.y) + kUp * (ears.length * cut.x);
      ring.push_back({skeleton.Joint(kEarBone) + turn * corner, {}, Binding{kEarBone}});
    }
  }
  return {kEars, std::move(rings)};
}

Shell TailShell(const Tail& tail, const Skeleton& skeleton) {
  const Vec3 girth = tail.girth;
  // This table and the next hold seven entries, read by the index of the path point, so TailPath
  // must not give more than seven. The final 0 closes the tip only when the path has all seven.
  const float girths[] = {girth.x, girth.x, (girth.x + girth.y * 2) / 3, girth.y, girth.y, girth.z, 0};
  const float tipShares[] = {0, 0, 0.1f, 0.5f, 0.9f, 1, 1};
  std::vector<Section> sections;
  for (const Vec3 point : skeleton.TailPath()) {
    const size_t i = sections.size();
    // The first ring follows the root bone alone, which keeps the tail's base fixed to the rump
    // when the tail swings.
    const Binding bones = i == 0 ? Binding{kRootBone} : Binding{kTailBone, kTailTipBone, tipShares[i]};
    sections.push_back({point, Vec2(girths[i]), {}, bones});
  }
  return {kTail, MeshBuilder::RingsOf(sections, {.outline = Circle(6), .across = -kRight})};
}

}  // namespace

std::vector<Shell> ShapeHide(const Species& species, const Skeleton& skeleton) {
  const Shell body = BodyShell(species);
  return {body,
          NeckShell(species, skeleton),
          HeadShell(species.head, skeleton),
          JawShell(species.head, skeleton),
          EarShell(species.ears, skeleton),
          ForelegShell(species, skeleton, body),
          HindLegShell(species, skeleton, body),
          TailShell(species.tail, skeleton)};
}

const Shell& ShellOf(const std::vector<Shell>& hide, Part part) {
  // The part must be in the list, as the search result is dereferenced without a test. The
  // reference is good only as long as the vector is alive and unchanged.
  return *std::ranges::find(hide, part, &Shell::GetPart);
}

}  // namespace content::animals
