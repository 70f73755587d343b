#include "content/animals/Beast.h"

namespace content::animals {
namespace {

struct Gait {
  /// The share of a stride for which a foot is down, and when in the stride each one lands.
  float duty;
  std::array<float, kLegCount> landings;
  // As shares of the leg's length: how far a foot travels while it is down, how high it is lifted, and how
  // far the body sinks so that the legs can reach.
  float sweep, lift, crouch;
  /// How far a foreleg folds in the air.
  float fold;
};

constexpr Gait kWalk{0.62f, {0.25f, 0.75f, 0, 0.5f}, 0.68f, 0.11f, 0.045f, 48};
constexpr Gait kGallop{0.27f, {0.46f, 0.58f, 0, 0.11f}, 0.78f, 0.27f, 0.08f, 88};

/// One strike for each of the rules' attack decisions, landing half way through.
constexpr float kAttackLength = 1;

/// From the ground to between the belly and the back, where a leg swings from.
float LegLength(const Species& species) { return Lerp(species.torso.flank, species.torso.croup, 0.2f); }

Posture Stride(const Gait& gait, const Species& species, float t) {
  const float legLength = LegLength(species);
  // A long paw would dig into the ground if it hung as a hoof does.
  const float limberness = 1 - 6 * species.legs.paw;
  Posture posture;
  posture.shift.y = -gait.crouch * legLength;
  for (int leg = 0; leg < kLegCount; ++leg) {
    Posture::Foot& foot = posture.feet[leg];
    const float phase = std::fmod(t + 1 - gait.landings[leg], 1.0f);
    if (phase < gait.duty) {
      foot.step.x = gait.sweep * legLength * (0.5f - phase / gait.duty);
      continue;
    }
    // The foot trails on a little as it leaves the ground, and reaches past its mark before it lands.
    const float swing = (phase - gait.duty) / (1 - gait.duty);
    const float overshoot = -0.085f / gait.duty * Wave(swing) * std::abs(1 - 2 * swing);
    const float raised = std::sin(kPi * swing);
    foot.step = Vec2(gait.sweep * (Ramp(0, 1, swing) - 0.5f + overshoot * 1.6f),
                     gait.lift * std::sqrt(std::abs(raised)) * raised) *
                legLength;
    foot.fold =
        IsFore(leg)
            ? gait.fold * Pulse(swing, 0, 0.42f, 0.95f)
            : gait.fold * (0.3f * Pulse(swing, 0, 0.25f, 0.55f) - 0.25f * Pulse(swing, 0.4f, 0.7f, 1));
    foot.curl = limberness * (foot.fold + gait.fold * 0.5f) * Pulse(swing, 0, 0.45f, 0.85f);
  }
  return posture;
}

Posture Walk(const Species& species, float t) {
  Posture posture = Stride(kWalk, species, t);
  posture.shift.y += 0.006f * Wave(2 * t);
  posture.body = {0, 1.5f * Wave(t + 0.25f), 1.6f * Wave(t)};
  posture.chest = {0, -2.5f * Wave(t + 0.25f), -2.4f * Wave(t)};
  posture.neck.x = 2.2f * Wave(2 * t + 0.2f);
  posture.head.x = -1.6f * Wave(2 * t + 0.1f);
  posture.tail = {0, 9 * Wave(t), 6 * Wave(t)};
  posture.tailTip = {0, 12 * Wave(t - 0.15f), 8 * Wave(t - 0.15f)};
  posture.ears = Vec2(4 * Wave(2 * t));
  return posture;
}

Posture Gallop(const Species& species, float t) {
  Posture posture = Stride(kGallop, species, t);
  const float suppleness = species.legs.paw > 0 ? 7 : 4;
  // It rises off the hind legs, comes down on the forelegs, and gathers itself in the air.
  const float rock = -Wave(t + 0.03f), gather = Wave(t + 0.36f);
  posture.shift.y += 0.022f * Wave(t + 0.37f);
  posture.body.x = 3.5f * rock - suppleness * gather / 2;
  posture.chest.x = suppleness * gather;
  // The neck takes up the rocking, so that the head stays in the hunter's sights.
  const float heave = posture.body.x + posture.chest.x;
  posture.neck.x = species.neck.angle * 0.2f - heave * 1.25f;
  posture.head.x = -species.neck.angle * 0.28f + heave * 0.3f;
  posture.tail.x = species.tail.droop * 0.7f + 9 * Wave(t - 0.1f);
  posture.tailTip.x = -species.tail.curl * 0.35f + 14 * Wave(t - 0.3f);
  posture.ears = Vec2(-32);
  posture.jaw = species.predator ? 11 + 4 * rock : 0;
  return posture;
}

/// No animal stands square for long.
Posture Standing() {
  Posture posture;
  posture.feet[kRightFore].step.x = -0.03f;
  posture.feet[kLeftFore].step.x = 0.055f;
  posture.feet[kRightHind].step.x = -0.045f;
  posture.feet[kLeftHind].step.x = 0.11f;
  return posture;
}

/// Breathing, with a flick of an ear or the tail now and then.
Posture AtEase(float t) {
  Posture posture = Standing();
  posture.shift = {0.008f * Wave(t), -0.004f + 0.003f * Wave(2 * t), 0};
  posture.tail = Vec3(0, 1, 0.8f) * (16 * Wave(3 * t) * Pulse(t, 0.3f, 0.6f, 1));
  posture.tailTip = Vec3(0, 1, 0.8f) * (18 * Wave(2 * t - 0.2f));
  posture.ears = {-35 * Pulse(t, 0.12f, 0.16f, 0.24f), -35 * Pulse(t, 0.62f, 0.66f, 0.74f)};
  return posture;
}

Posture Idle(float t) {
  Posture posture = AtEase(t);
  const float glance = Pulse(t, 0, 0.22f, 0.5f) - Pulse(t, 0.5f, 0.75f, 1);
  posture.neck = {1.2f * Wave(2 * t), 3 * glance, 0};
  posture.head = {2 * Wave(t), 13 * glance, 0};
  return posture;
}

Posture Graze(const Species& species, const Skeleton& skeleton, float t) {
  constexpr float kGrassHeight = 0.09f;
  Posture down = AtEase(t);
  down.body.x = 4;
  down.chest.x = 7;
  down.shift.y -= 0.04f;
  down.feet[kRightFore].step.x = 0.12f;
  down.feet[kLeftFore].step.x = -0.08f;
  down.jaw = 3 + 3 * Wave(8 * t);
  // The neck goes down until the muzzle is in the grass, or as far as it will.
  const Vec3 nose = skeleton.OnHead(1, 0) - skeleton.Joint(kHeadBone);
  for (; down.neck.x < species.neck.angle + 48; down.neck.x += 3) {
    down.head.x = 52 - species.head.pitch - down.neck.x;
    if (Placed(skeleton.Bones(), skeleton.Bend(down))[kHeadBone].Apply(nose).y < kGrassHeight) break;
  }
  down.head += Vec3(3 * Wave(4 * t), 8 * Wave(t), 0);
  return down;
}

/// The head comes up and turns each way; a forefoot stamps.
Posture Alert(float t) {
  Posture posture = Standing();
  const float startled = Ramp(0, 0.12f, t);
  const float look = Ramp(0.15f, 0.27f, t) - 2 * Ramp(0.45f, 0.6f, t) + Ramp(0.82f, 0.97f, t);
  posture.shift.y = -0.03f * Pulse(t, 0, 0.06f, 0.2f);
  posture.neck = {-7 * startled, 5 * look, 0};
  posture.head = {2 * startled, 30 * look, 0};
  posture.ears = Vec2(20 * startled);
  posture.tail.x = 55 * startled;
  const float stamp = Pulse(t, 0.25f, 0.55f, 0.75f);
  posture.feet[kRightFore] = {.step = Vec2(-0.03f, 0.12f * stamp), .fold = 50 * stamp, .curl = 55 * stamp};
  return posture;
}

/// Pawed animals rear and swipe; hoofed ones drop the head and toss it.
Posture Attack(const Species& species, float t) {
  Posture posture;
  const float leg = species.torso.flank;
  const float gather = Pulse(t, 0, 0.2f, 0.42f), lunge = Pulse(t, 0.2f, 0.48f, 0.95f);
  posture.shift = {0, -0.04f * leg - 0.08f * gather * leg, (0.26f * lunge - 0.1f * gather) * leg};
  posture.ears = Vec2(-22);
  posture.tail = {species.tail.droop * 0.5f, 22 * Wave(t), 0};
  posture.tailTip.y = 25 * Wave(t - 0.2f);
  if (species.legs.paw == 0) {
    const float toss = Pulse(t, 0.32f, 0.52f, 0.9f);
    posture.neck.x = (12 + species.neck.angle * 0.5f) * Pulse(t, 0, 0.28f, 0.56f) - 14 * toss;
    posture.head = {12 * gather - 24 * toss, 0, 20 * toss};
    posture.jaw = 16 * toss;
    return posture;
  }
  const float rear = Pulse(t, 0.15f, 0.42f, 0.85f);
  posture.body.x = -20 * rear;
  posture.shift.y += 0.3f * species.torso.length * std::sin(Radians(20 * rear));
  // It keeps its eyes on the hunter, however high it rears.
  posture.neck.x = 18 * rear + 6 * gather;
  posture.head = {6 * (species.size - 1) * rear - 3 * lunge, 0, 10 * lunge};
  posture.jaw = 9 + 25 * Pulse(t, 0.1f, 0.42f, 0.66f);
  for (const int fore : {kRightFore, kLeftFore}) {
    const float swipe = fore == kRightFore ? Pulse(t, 0.18f, 0.42f, 0.72f) : rear * 0.5f;
    posture.feet[fore] = {.step = Vec2(0.75f, 0.62f) * (leg * swipe),
                          .fold = 18 * swipe,
                          .curl = 25 * swipe,
                          .loose = Clamp01(rear * 2),
                          .splay = SideOf(fore) * 16 * swipe * Wave(t)};
  }
  return posture;
}

Posture Flinch(float t) {
  Posture posture = Standing();
  const float jolt = Pulse(t, 0, 0.25f, 1);
  posture.shift = Vec3(0.04f, -0.07f, -0.04f) * jolt;
  posture.body = Vec3(-3, 4, -5) * jolt;
  posture.chest.y = -9 * jolt;
  posture.neck = Vec3(-10, -8, 0) * jolt;
  posture.head.x = -14 * jolt;
  posture.jaw = 20 * jolt;
  posture.ears = Vec2(-45 * jolt);
  posture.tail.x = 25 * jolt;
  return posture;
}

}  // namespace

Performance PerformAlive(const Species& species, const Skeleton& skeleton, const AnimalTraits& traits,
                         Motion motion) {
  const auto perform = [&](float length, bool looping, auto posture) {
    return Performance{length, looping, [&skeleton, posture](float t) { return skeleton.Bend(posture(t)); }};
  };
  // A foot that is down must go back exactly as fast as the animal goes forward.
  const auto strideTime = [&](const Gait& gait, float speed) {
    return gait.sweep * LegLength(species) * species.size / (gait.duty * speed);
  };
  switch (motion) {
    case Motion::Graze: return perform(4, true, [&](float t) { return Graze(species, skeleton, t); });
    case Motion::Walk:
      return perform(strideTime(kWalk, traits.walkSpeed), true, [&](float t) { return Walk(species, t); });
    case Motion::Run:
      return perform(strideTime(kGallop, traits.runSpeed), true, [&](float t) { return Gallop(species, t); });
    case Motion::Alert: return perform(1.6f, false, Alert);
    case Motion::Attack: return perform(kAttackLength, true, [&](float t) { return Attack(species, t); });
    case Motion::Hit: return perform(0.65f, false, Flinch);
    default: return perform(5, true, Idle);
  }
}

}  // namespace content::animals
