#include "content/animals/Beast.h"
#include "content/animals/Footprint.h"

namespace content::animals {
namespace {

struct Death {
  Motion motion;
  float length;
  /// It falls away from the shot: to its right for 1.
  int side;
  /// How far it first rears, and how far it pitches onto its nose as the forelegs go.
  float rear, dive;
  /// How far the head is knocked aside.
  float whip;
};

constexpr Death kDeaths[] = {

    {Motion::IdleDeath, 1.5f, 1, 0, 9, 0},           {Motion::RunDeath, 1.3f, -1, 0, 26, 0},
    {Motion::AttackDeath, 1.6f, 1, 30, 0, 0},        {Motion::FrontDeath, 1.7f, -1, 22, 6, 0},
    {Motion::LeftDeath, 1.5f, 1, 7, 12, -14},        {Motion::RightDeath, 1.5f, -1, 7, 12, -14},
    {Motion::LeftHeadDeath, 1.2f, 1, 0, 4, 38},      {Motion::RightHeadDeath, 1.2f, -1, 0, 4, 38},
    {Motion::RunLeftHeadDeath, 1.25f, 1, 0, 30, 34}, {Motion::RunRightHeadDeath, 1.25f, -1, 0, 30, 34},
};

bool IsHead(int bone) { return bone == kHeadBone || bone == kJawBone; }
bool IsTail(int bone) { return bone == kTailBone || bone == kTailTipBone; }

/// With the shoulders and haunches.
bool IsTrunk(int bone) {
  for (int leg = 0; leg < kLegCount; ++leg) {
    if (bone == FirstBoneOf(leg)) return true;
  }
  return bone <= kChestBone;
}

/// On its side, with every limb let down until it meets the ground.
Posture Fallen(const Creature& creature, const Skeleton& skeleton, const Footprint& footprint, int side) {
  Posture posture;
  const float leg = skeleton.Joint(int{kHindLegBone} + kMiddle).y;
  const Vec3 neck = skeleton.Joint(kHeadBone) - skeleton.Joint(kNeckBone);
  posture.body.z = -88.0f * side;
  posture.shift.x = 0.22f * side;
  posture.neck.x = 0.45f * Degrees(std::atan2(neck.y, neck.z));
  // Horns keep a head from lying flat.
  posture.head = {-posture.neck.x * 1.2f, 0, side * (creature.headgear.empty() ? 12.0f : 52.0f)};
  posture.jaw = 7;
  posture.ears = Vec2(-30);
  for (int i = 0; i < kLegCount; ++i) {
    const bool under = SideOf(i) == side;
    // Forelegs reach forward and hind legs back, those on top less far, so that neither crosses the belly.
    const float reach = (IsFore(i) ? 0.3f : -0.22f) * (under ? 1.0f : 0.4f);
    posture.feet[i] = {.step = Vec2(reach, under ? 0.1f : 0.17f) * leg,
                       .fold = IsFore(i) ? (under ? 12.0f : 42.0f) : 0,
                       .curl = 32,
                       .loose = 1};
  }

  const auto lowest = [&](const std::function<bool(int)>& counts) {
    return footprint.Lowest(skeleton.Bend(posture), counts);
  };
  posture.shift.y = -Footprint::kSink - lowest(IsTrunk);

  const auto letDown = [&](const std::function<bool(int)>& limb, const std::function<void(float)>& turn) {
    for (float angle = 42; angle > -60; angle -= 3) {
      turn(angle * side);
      if (lowest(limb) > -Footprint::kSink) return;
    }
  };
  letDown(IsHead, [&](float angle) { posture.neck.y = angle; });
  letDown(IsTail, [&](float angle) { posture.tail = {0, -angle, angle}; });
  for (int i = 0; i < kLegCount; ++i) {
    letDown([&](int bone) { return bone > FirstBoneOf(i) && bone <= FirstBoneOf(i) + kFoot; },
            [&](float angle) { posture.feet[i].splay = angle; });
  }
  return posture;
}

/// A jolt, the legs give, it keels over, and the head comes down last.
Posture Dying(const Death& death, const Posture& end, float t) {
  const float jolt = Pulse(t, 0, 0.1f, 0.4f), rear = Pulse(t, 0, 0.2f, 0.5f),
              dive = Pulse(t, 0.08f, 0.4f, 0.68f);
  const float keel = std::pow(Clamp01((t - 0.2f) / 0.44f), 2.0f);
  const float bounce = Pulse(t, 0.62f, 0.71f, 0.84f), limp = Ramp(0.45f, 0.9f, t);

  Posture posture;
  posture.body = {death.dive * dive - death.rear * rear, 0, end.body.z * (keel + 0.1f * bounce)};
  posture.shift = {end.shift.x * keel, end.shift.y * Lerp(0.38f * Ramp(0.1f, 0.45f, t), 1.0f, keel), 0};
  posture.shift.y += 0.35f * std::sin(Radians(death.rear * rear));
  const Vec3 knock = Vec3(-12, death.whip * death.side, 0) * jolt;
  posture.neck = end.neck * limp + knock - kRight * (death.dive * dive);
  posture.head = end.head * limp + knock;
  posture.tail = end.tail * limp + kRight * (30 * jolt);
  posture.jaw = end.jaw * limp + 20 * jolt;
  posture.ears = end.ears * Ramp(0, 0.15f, t);
  for (int i = 0; i < kLegCount; ++i) {
    const Posture::Foot& last = end.feet[i];
    const float buckle = IsFore(i) ? Pulse(t, 0.05f, 0.4f, 0.8f) : 0;
    const float slack = Ramp(0.3f, 0.7f, t);
    const float pawing = IsFore(i) ? Clamp01(death.rear * rear / 12) : 0;
    posture.feet[i] = {
        .step = last.step * slack + Vec2(0, 0.16f * Pulse(t, 0.25f, 0.5f, 0.85f) + 0.1f * pawing),
        .fold = last.fold * slack + 50 * std::max(buckle, pawing),
        .curl = last.curl * slack + 50 * buckle,
        .loose = std::max(Ramp(0.32f, 0.62f, t), pawing),
        .splay = last.splay * limp};
  }
  return posture;
}

/// As a hunter lays his trophy out: on its chest, legs gathered, chin on the ground and horns upright.
/// The head is turned to its right.
Posture LaidOut(const Species& species, const Skeleton& skeleton, const Footprint& footprint) {
  Posture posture;
  posture.shift.y = -std::min(species.torso.chest, species.torso.belly) - Footprint::kSink;
  posture.body = {-25 * (species.torso.flank - species.torso.chest), 0, 7};
  posture.ears = Vec2(-12);
  for (int i = 0; i < kLegCount; ++i) {
    // Hoofed animals kneel; all other shins lie forward along the ground.
    const bool kneels = IsFore(i) && species.legs.paw == 0;
    const Vec3 top = skeleton.Joint(FirstBoneOf(i)), ankle = skeleton.Joint(FirstBoneOf(i) + kFoot);
    const float reach = IsFore(i) ? 0.37f + 0.04f * SideOf(i) : species.legs.hock * 0.5f;
    const float ahead = kneels ? 0.04f : reach;
    const float swing = Degrees(std::atan2(-ahead, top.y + posture.shift.y - ankle.y));
    posture.feet[i] = {.step = {ahead, species.legs.shin - 0.04f},
                       .fold = (kneels ? 88 : -78) - swing,
                       .curl = kneels ? 100.0f : (species.legs.paw > 0 ? -8.0f : -60.0f),
                       .splay = SideOf(i) * (IsFore(i) ? 8.0f : 14.0f)};
  }
  const auto isClear = [&](const std::function<bool(int)>& limb) {
    return footprint.Lowest(skeleton.Bend(posture), limb) > -Footprint::kSink;
  };
  for (posture.neck = {species.neck.angle + 20, 26, 0}; posture.neck.x > -40; posture.neck.x -= 2) {
    posture.head = {18 - species.head.pitch * 0.7f - posture.neck.x, 14,
                    -24 * std::sin(Radians(posture.neck.x))};
    if (isClear(IsHead)) break;
  }
  posture.tailTip = {-species.tail.curl * 0.45f, -45, 0};
  for (posture.tail.y = -30; posture.tail.x < 90 && !isClear(IsTail);) posture.tail.x += 3;
  return posture;
}

}  // namespace

Performance PerformLying(const Species& species, const Creature& creature, const Skeleton& skeleton) {
  return {1, false,
          [poses = skeleton.Bend(LaidOut(species, skeleton, Footprint(creature)))](float) { return poses; }};
}

Performance PerformDeath(const Creature& creature, const Skeleton& skeleton, Motion motion) {
  const Death& death = *std::ranges::find(kDeaths, motion, &Death::motion);
  const Footprint footprint(creature);
  const Posture end = Fallen(creature, skeleton, footprint, death.side);
  return {death.length, false, [&death, &skeleton, footprint, end](float t) {
            return footprint.AboveGround(skeleton.Bend(Dying(death, end, t)));
          }};
}

}  // namespace content::animals
