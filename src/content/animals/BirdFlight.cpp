/*
 * Animates a bird by formula instead of stored clips. Each motion is a function from a time t to
 * an Attitude, a few offsets and angles for body, neck, tail and wings, which Bend turns into bone
 * poses. PerformFlight picks the function for a motion and wraps it with a length and a looping
 * flag; landing and lying poses are also passed through a Footprint to set them on the ground.
 */
#include "content/animals/Birds.h"
#include "content/animals/Footprint.h"

namespace content::animals {
namespace {

/// Turns are (pitch, yaw, roll).
struct Attitude {
  float rise = 0;
  Vec3 body = kZero, neck = kZero;
  float tail = 0;
  /// For the arm and the hand of both wings: how far each is swept back, and raised.
  Vec2 arm{0, 0}, hand{0, 0};
};

Poses Bend(const std::vector<Bone>& bones, const Attitude& attitude) {
  Poses locals = RestOf(bones);
  // The rise is added to the rest position, while the rotations below replace those at rest. Bones
  // not named here keep their rest pose.
  locals[kRootBone].position.y += attitude.rise;
  locals[kRootBone].rotation = FromEuler(attitude.body);
  locals[kNeckBone].rotation = FromEuler(attitude.neck);
  locals[kTailBone].rotation = FromEuler(kRight * attitude.tail);
  for (const int side : {1, -1}) {
    const int wing = kWingBone + (side < 0 ? kBonesPerWing : 0);
    // Both angles change sign with the side, so one attitude moves the two wings as mirror images.
    locals[wing].rotation = FromEuler(Vec3(0, attitude.arm) * static_cast<float>(side));
    locals[wing + 1].rotation = FromEuler(Vec3(0, attitude.hand) * static_cast<float>(side));
  }
  return locals;
}

/// The hand trails the arm, and folds on the way up.
Attitude Flap(float t) {
  // The rise has the opposite sign to the arm's lift: when Wave(t) is 1 the arm is raised 42
  // degrees and the body sinks by 0.018. The neck's pitch is exactly the negative of the body's,
  // which keeps the head level.
  return {.rise = -0.018f * Wave(t),
          .body = kRight * (2 * Wave(t + 0.25f) - 3),
          .neck = kRight * (3 - 2 * Wave(t + 0.25f)),
          .tail = 6 * Wave(t - 0.2f),
          .arm = {5 * Wave(t + 0.25f), 8 + 34 * Wave(t)},
          .hand = {10 + 12 * Wave(t + 0.25f), -6 + 26 * Wave(t - 0.17f)}};
}

Attitude Falter(float t) {
  // Two whole wing beats fit into one hit, with a passing lurch of the body laid over them.
  Attitude attitude = Flap(2 * t);
  attitude.body += Vec3(-18, 0, 30) * Pulse(t, 0, 0.3f, 1);
  return attitude;
}

/// The wings give way and trail as it spins down.
Attitude Fall(float t, int side) {
  const float limp = Ramp(0, 0.25f, t);
  // The spin grows with the square of t, so it speeds up: 90 degrees at half time, a full turn at
  // the end.
  return {.body = Vec3(52 * Ramp(0, 0.5f, t), side * 360 * t * t, side * 25 * limp),
          .neck = kRight * (25 * limp),
          .tail = 20 * limp,
          .arm = Vec2(32, 48 + 12 * Wave(4 * t)) * limp,
          .hand = Vec2(38, 14 + 20 * Wave(4 * t - 0.2f)) * limp};
}

/// One bounce, and the wings flop open on the ground.
Attitude Land(const BirdSpecies& species, float t) {
  const float down = Ramp(0, 0.3f, t), flop = Ramp(0.2f, 0.85f, t);
  // The wing angles start from the middle values of Fall's flutter, (32, 48) and (38, 14), so that
  // the landing takes up where the fall ends.
  return {.rise = -species.body.y + 0.2f * Pulse(t, 0.1f, 0.35f, 0.65f),
          .body = kRight * (40 * (1 - down)),
          .neck = Vec3(12, 35, 0) * flop,
          .tail = -10 * flop,
          .arm = Lerp(Vec2(32, 48), Vec2(18, -17), flop),
          .hand = Lerp(Vec2(38, 14), Vec2(36, 13), flop)};
}

}  // namespace

Performance PerformFlight(const BirdSpecies& species, const Creature& creature, Motion motion) {
  const auto perform = [&](float length, bool looping, auto attitude) {
    return Performance{length, looping,
                       [&creature, attitude](float t) { return Bend(creature.bones, attitude(t)); }};
  };
  if (motion == Motion::Impact || motion == Motion::Lying) {
    return {
        0.7f, false, [&, motion, footprint = Footprint(creature)](float t) {
          // Lying holds t at 1, which freezes the last pose of the landing. The footprint is made
          // once and reused for each sample.
          return footprint.AboveGround(Bend(creature.bones, Land(species, motion == Motion::Lying ? 1 : t)));
        }};
  }
  // Relies on the order of the enum: everything from IdleDeath on counts as a death, except the
  // two motions handled above.
  if (motion >= Motion::IdleDeath) {
    return perform(1.4f, false, [motion](float t) { return Fall(t, motion == Motion::RightDeath ? -1 : 1); });
  }
  if (motion == Motion::Hit) return perform(0.5f, false, Falter);
  // One loop is one beat: at 2 beats per second it lasts 0.5 seconds, or 0.4 when running.
  return perform((motion == Motion::Run ? 0.8f : 1) / species.beatsPerSecond, true, Flap);
}

}  // namespace content::animals
