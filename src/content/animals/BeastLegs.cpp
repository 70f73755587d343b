/*
 * Builds the shells of the fore and hind legs as rings running from the shoulder or haunch down to
 * the ground. ForelegShell and HindLegShell each supply the cuts above the knee or hock, and
 * LegShell adds the joint, shin, ankle and foot and turns all of them into rings. Graft then moves
 * the two uppermost rings onto the finished body shell, so the body has to exist first and those
 * two cuts must lead the list.
 */
#include "content/animals/Beast.h"

namespace content::animals {
namespace {

Section Cut(Vec3 center, Vec2 radius, Binding bones) { return {center, radius, {}, bones}; }

/// Lays a ring onto the body's flank, standing out by `bulge` in its middle, so that a shoulder or haunch
/// swells out of the trunk with no ledge.
void Graft(MeshBuilder::Ring& ring, const Shell& body, float bulge) {
  constexpr float kBuried = 0.006f;
  // The circle has as many points as the ring, so that index i means the same direction in both.
  // The ring must have been made with the Circle outline for this to hold.
  const Outline circle = Circle(static_cast<int>(ring.size()));
  for (size_t i = 0; i < ring.size(); ++i) {
    const Vec2 place = body.PlaceBeside(ring[i].position);
    const float outward = circle[i].x;
    // The point is set just under the skin first, because the next line reads its new x.
    ring[i].position = body.PositionAt(place.x, place.y) - body.OutwardAt(place.x, place.y) * kBuried;
    // The outer half swells by up to `bulge`. The inner half is drawn toward the body's middle
    // instead: at outward = -1 an x of 0.2 shrinks to 0.06, deep inside the trunk. This counts on
    // the leg lying at positive x.
    ring[i].position.x += outward * (outward > 0 ? bulge : ring[i].position.x * 0.7f);
  }
}

/// `cuts` give the leg down to just above its knee or hock; the rest is alike on all four.
Shell LegShell(Part part, const Species& species, const Skeleton& skeleton, const Shell& body,
               std::vector<Section> cuts) {
  const int first = part == kForelegs ? kForelegBone : kHindLegBone;
  const int middle = first + kMiddle, lower = first + kLower, foot = first + kFoot;
  const Vec3 knee = skeleton.Joint(lower), ankle = skeleton.Joint(foot);
  const float shin = species.legs.shin, paw = species.legs.paw;
  // A paw of 0 selects the other kind of foot, with a thicker joint and a shorter, narrower
  // ankle-to-toe shape. With a shin of 0.04, a paw of 0.1 gives a sole of about (0.047, 0.09) and
  // a toe of 0.05; a paw of 0 gives (0.053, 0.068) and 0.036.
  const float knob = paw > 0 ? 1.04f : 1.28f;
  const Vec2 sole = paw > 0 ? Vec2(shin * 1.18f, shin + paw / 2) : Vec2(shin * 1.32f, shin * 1.7f);
  const float toe = paw > 0 ? paw / 2 : shin * 0.9f;

  // Cuts are appended from top to bottom. The joint's ring is shared equally by the bones above
  // and below it, so that it creases evenly, and it is deeper from front to back on the hind leg.
  cuts.push_back(
      Cut(knee, Vec2(1, part == kForelegs ? 1.05f : 1.35f) * (shin * knob), {middle, lower, 0.5f}));
  cuts.push_back(Cut(Lerp(knee, ankle, 0.25f), Vec2(0.95f, 1.08f) * shin, {lower}));
  cuts.push_back(Cut(Lerp(knee, ankle, 0.8f), Vec2(0.9f, 0.98f) * shin, {lower}));
  cuts.push_back(Cut(ankle, Vec2(shin * (1 + knob) * 0.52f), {lower, foot, 0.5f}));
  // The foot's centre moves forward of the ankle by `toe`, and its lower ring rests at height 0.
  // The ankle joint has to be higher than 0.043, or the rings would turn back upward.
  cuts.push_back(Cut({ankle.x, 0.043f, ankle.z + toe * 0.75f}, sole * (paw > 0 ? 0.96f : 0.8f), {foot}));
  cuts.push_back(Cut({ankle.x, 0, ankle.z + toe}, sole, {foot}));

  auto rings = MeshBuilder::RingsOf(cuts, {.outline = Circle(8), .axis = -kUp});
  Graft(rings[0], body, 0.007f);
  // The second ring stands out further on a broad beast: a torso width of 0.2 adds 0.007 to the
  // 0.014.
  Graft(rings[1], body, 0.014f + species.torso.width * 0.035f);
  return {part, std::move(rings)};
}

}  // namespace

Shell ForelegShell(const Species& species, const Skeleton& skeleton, const Shell& body) {
  const Legs& legs = species.legs;
  const int upper = kForelegBone, middle = upper + kMiddle;
  const Vec3 elbow = skeleton.Joint(middle), knee = skeleton.Joint(upper + kLower);
  const auto onShoulder = [&](float down, float ahead) {
    // A `down` of 0 is the top of the back and 1 the chest line: with a chest of 0.4, 0.62 gives a
    // height of 0.628. These centres serve the two rings that Graft later lays on the body.
    return Vec3(elbow.x, Lerp(1.0f, species.torso.chest, down), elbow.z + ahead);
  };
  const float blade = legs.thigh * 0.85f;
  // The arm is at least 0.36 of the torso's width, so a slim foreleg still joins a broad trunk.
  const Vec2 arm{std::max(species.torso.width * 0.36f, legs.forearm), Lerp(blade, legs.forearm, 0.55f)};
  return LegShell(kForelegs, species, skeleton, body,
                  {Cut(onShoulder(0.27f, 0), Vec2(blade * 0.5f), {kChestBone}),
                   Cut(onShoulder(0.62f, 0.03f), Vec2(blade), {kChestBone, upper, 0.35f}),
                   Cut(elbow + Vec3(0, -0.01f, 0.015f), arm, {upper, middle, 0.45f}),
                   Cut(Lerp(elbow, knee, 0.4f), Vec2(0.84f, 1.08f) * legs.forearm, {middle}),
                   Cut(Lerp(elbow, knee, 0.84f), Vec2(Lerp(legs.shin, legs.forearm, 0.2f)), {middle})});
}

Shell HindLegShell(const Species& species, const Skeleton& skeleton, const Shell& body) {
  const Legs& legs = species.legs;
  const Torso& torso = species.torso;
  const int upper = kHindLegBone, middle = upper + kMiddle;
  const Vec3 hip = skeleton.Joint(upper), hock = skeleton.Joint(upper + kLower);
  const auto onHaunch = [&](float down) {
    return Vec3(hip.x, Lerp(torso.croup, torso.flank, down), hip.z + 0.02f);
  };
  // The thigh's centre sits above and behind the joint. The lower cuts are measured from this
  // shifted point, so the shift fades toward the hock: at 0.85 only 15% of it is left.
  const Vec3 thigh = skeleton.Joint(middle) + Vec3(0, 0.02f, -0.055f);
  return LegShell(
      kHindLegs, species, skeleton, body,
      {Cut(onHaunch(0.26f), Vec2(legs.thigh * 0.65f), {kRootBone}),
       Cut(onHaunch(0.66f), Vec2(legs.thigh * 1.1f), {kRootBone, upper, 0.3f}),
       Cut(thigh, {std::max(torso.hipWidth * 0.43f, legs.forearm), legs.thigh * 0.9f},
           {upper, middle, 0.25f}),
       Cut(Lerp(thigh, hock, 0.46f), {legs.forearm * 0.9f, Lerp(legs.forearm, legs.thigh, 0.28f)}, {middle}),
       Cut(Lerp(thigh, hock, 0.85f), Vec2(1, 1.25f) * Lerp(legs.shin, legs.forearm, 0.2f), {middle})});
}

}  // namespace content::animals
