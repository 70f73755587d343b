/*
 * Writes the weapon animations as motions of named parts, each a list of beats at a share of the
 * clip's length. A beat holds a shift and a turn from the part's resting place, and one with a
 * time alone means at rest. The constructor gathers those resting places from the model, and every
 * clip goes through Make. Clips that follow one another share their end and start poses, so a pose
 * changed in one has to change in its neighbours. A clip needs a model that has the parts it
 * names.
 */
#include "content/weapons/WeaponClips.h"

namespace content {
namespace {

using namespace part;

// Ready starts from this pose and Hide ends in it, so a weapon comes back from where it went.
constexpr Vec3 kLoweredShift{0.04f, -0.3f, -0.1f}, kLoweredTurn{35, -20, 0};
/// Lifted and rolled, to show the hunter its underside.
constexpr Vec3 kLoadingShift{-0.04f, 0.06f, 0.03f}, kLoadingTurn{-16, -16, -32};
/// From the weapon to the hunter's belt.
constexpr Vec3 kToPouch{-0.06f, -0.36f, -0.14f};
// Brings the pump's rear edge from 0.245 to 0.17, against the receiver.
constexpr Vec3 kPumpStroke{0, 0, -0.075f};
// The crossbow's string rests drawn, so its stroke points forward, to where the string lies after
// a shot. The bow's string rests undrawn, so its stroke points back.
constexpr Vec3 kCrossbowStroke{0, 0, 0.27f};
constexpr Vec3 kBowStroke{0, 0, -0.3f};

// The same pose twice keeps the gun still in between. TurnToLoad ends in this pose and TurnBack
// starts from it.
Motion HeldForLoading(float from, float to) {
  return {kGun, {{from, kLoadingShift, kLoadingTurn}, {to, kLoadingShift, kLoadingTurn}}};
}

/// The string, and with it the arrow and the hand that draws.
std::vector<Motion> Drawing(const std::vector<Beat>& beats) {
  return {{kString, beats}, {kArrow, beats}, {kRightHand, beats}};
}

}  // namespace

WeaponClips::WeaponClips(const WeaponModel& model)
    : model_(model), cast_{{kGun}, {kRightHand, model.rightHand.center}, {kLeftHand, model.leftHand.center}} {
  for (const WeaponPart& piece : model.parts) {
    // The rotor is turned by its motor.
    if (piece.name != kRotor) cast_.push_back({piece.name, piece.pivot});
  }
}

// Hand beats count from where the left hand rests, so its centre is taken off the target. For a
// part at z 0.09 and a hand resting at 0.33, a zero offset gives -0.24.
Vec3 WeaponClips::LeftHandAt(const char* name, Vec3 offset) const {
  return model_.Part(name).pivot + offset - model_.leftHand.center;
}

WeaponClips::Clip WeaponClips::Ready() const {
  // At 0.7 the gun has risen slightly past its rest, which gives the lift a little weight before
  // it settles.
  return Make("ready", 0.45f,
              {{kGun, {{0, kLoweredShift, kLoweredTurn}, {0.7f, {0, 0.008f, 0}, {-2, 0, 2}}}}});
}

WeaponClips::Clip WeaponClips::Hide() const {
  return Make("hide", 0.4f, {{kGun, {{1, kLoweredShift, kLoweredTurn}}}});
}

// Straight back before it rises: slow motion catches the first moment, with the bullet still on the bore.
WeaponClips::Clip WeaponClips::Fire(float seconds, float kick) const {
  // `kick` scales shifts and turns alike: at 2 the first beat goes back 0.07 instead of 0.035. The
  // first beat has no turn, so the bore stays level until the second.
  return Make("fire", seconds,
              {{kGun,
                {{0.1f, Vec3{0, 0, -0.035f} * kick},
                 {0.28f, Vec3{0, 0.008f, -0.06f} * kick, Vec3{-5, 0.6f, -1.5f} * kick},
                 {0.75f, Vec3{0, -0.002f, 0.004f} * kick, Vec3{0.5f, 0, 0} * kick}}}});
}

WeaponClips::Clip WeaponClips::WorkBolt(float seconds) const {
  constexpr Vec3 kUnlocked{0, 0, 65}, kBack{0, 0, -0.085f}, kLift{-0.012f, 0.05f, 0};
  // Where the right hand must go to hold the bolt's handle.
  const Vec3 knob = model_.Part(kBolt).pivot + Vec3{0.05f, -0.04f, -0.015f} - model_.rightHand.center;
  constexpr Vec3 kShift{-0.02f, 0.025f, 0.03f}, kTurn{-5, -5, 16};
  // Bolt and hand share their beat times, 0.16 to 0.8, so that the hand stays on the knob; move
  // them together. The hand does not turn with the bolt, and kLift stands in for the knob's rise
  // as the bolt turns by 65 degrees. The gun rocks back and forth with the pull and the push.
  return Make("bolt", seconds,
              {{kGun,
                {{0.22f, kShift, kTurn},
                 {0.45f, kShift - kForward * 0.012f, kTurn * 1.15f},
                 {0.68f, kShift + kForward * 0.01f, kTurn}}},
               {kBolt,
                {{0.16f},
                 {0.28f, kZero, kUnlocked},
                 {0.45f, kBack, kUnlocked},
                 {0.52f, kBack, kUnlocked},
                 {0.68f, kZero, kUnlocked},
                 {0.8f}}},
               {kRightHand,
                {{0.16f, knob},
                 {0.28f, knob + kLift},
                 {0.45f, knob + kLift + kBack},
                 {0.52f, knob + kLift + kBack},
                 {0.68f, knob + kLift},
                 {0.8f, knob}}}});
}

WeaponClips::Clip WeaponClips::ChangeMagazine(float seconds) const {
  constexpr Vec3 kClear{0, -0.06f, 0};
  // Takes the magazine near its lower end, 0.01 above the bottom: a height of 0.07 puts the hand
  // 0.06 below the pivot.
  const Vec3 hold = LeftHandAt(kMagazine, {0, -model_.Part(kMagazine).mesh->GetBounds().Size().y + 0.01f, 0});
  // One part plays both magazines: it goes down to the belt, waits there from 0.42 to 0.5 and
  // comes back as the full one. It passes through kClear both ways, so that it leaves and enters
  // straight instead of cutting through the gun. The jolt at 0.75 follows right after it seats at
  // 0.74.
  return Make(
      "reload", seconds,
      {{kGun,
        {{0.16f, kLoadingShift, kLoadingTurn},
         {0.68f, kLoadingShift, kLoadingTurn * 1.1f},
         {0.75f, kLoadingShift + kUp * 0.018f, kLoadingTurn * 1.2f},
         {0.84f, kLoadingShift, kLoadingTurn}}},
       {kMagazine, {{0.18f}, {0.25f, kClear}, {0.42f, kToPouch}, {0.5f, kToPouch}, {0.67f, kClear}, {0.74f}}},
       {kLeftHand,
        {{0.18f, hold},
         {0.25f, hold + kClear},
         {0.42f, hold + kToPouch},
         {0.5f, hold + kToPouch},
         {0.67f, hold + kClear},
         {0.74f, hold},
         {0.8f, hold}}}});
}

WeaponClips::Clip WeaponClips::ChangeBelt(std::string name, float seconds) const {
  constexpr Vec3 kOpen{70, 0, 0}, kShift{-0.03f, 0.02f, 0.06f}, kTurn{-8, -18, -10};
  const Vec3 latch = LeftHandAt(kCover, {-0.03f, 0.03f, -0.15f}), raised = latch + Vec3{0, 0.12f, 0.1f};
  const Vec3 box = LeftHandAt(kMagazine, {-0.04f, -0.09f, 0});
  // The box moves between 0.32 and 0.66, well inside the time the cover stands open, 0.22 to 0.78.
  // The hand opens the cover, changes the box and returns to shut the cover, and the gun dips at
  // 0.87, just after it closes.
  return Make(
      std::move(name), seconds,
      {{kGun, {{0.12f, kShift, kTurn}, {0.82f, kShift, kTurn}, {0.87f, kShift - kUp * 0.015f, kTurn}}},
       {kCover, {{0.12f}, {0.22f, kZero, kOpen}, {0.78f, kZero, kOpen}, {0.86f}}},
       {kMagazine, {{0.32f}, {0.46f, kToPouch}, {0.52f, kToPouch}, {0.66f}}},
       {kLeftHand,
        {{0.12f, latch},
         {0.22f, raised},
         {0.32f, box},
         {0.46f, box + kToPouch},
         {0.52f, box + kToPouch},
         {0.66f, box},
         {0.78f, raised},
         {0.86f, latch}}}});
}

WeaponClips::Clip WeaponClips::Pump(float seconds) const {
  // Pump and hand can use the same beats, because each counts from its own rest. The hand
  // therefore never slides on the wood.
  const std::vector<Beat> stroke{{0.4f, kPumpStroke}, {0.5f, kPumpStroke}, {0.85f}};
  return Make("pump", seconds,
              {{kGun, {{0.42f, {0, 0.006f, -0.015f}, {-3, 0, 5}}}}, {kPump, stroke}, {kLeftHand, stroke}});
}

WeaponClips::Clip WeaponClips::TurnToLoad() const {
  // Ends with the hand half way to the belt, where LoadShell begins.
  return Make("to reload", 0.3f,
              {{kGun, {{1, kLoadingShift, kLoadingTurn}}},
               {kLeftHand, {{1, LeftHandAt(kLooseShell, kToPouch * 0.5f)}}}});
}

WeaponClips::Clip WeaponClips::LoadShell(float seconds) const {
  constexpr Vec3 kHome{0, 0.02f, 0.04f}, kAway = kToPouch * 0.5f;
  const Vec3 port = LeftHandAt(kLooseShell, {0, -0.005f, -0.02f}), away = LeftHandAt(kLooseShell, kAway);
  // The gun is held still and the hand ends where it began, so the clip can be repeated, once for
  // every shell. The shell reaches the port at 0.28 and is pushed home by 0.4; the hand follows
  // through a little longer.
  return Make("reload once", seconds,
              {HeldForLoading(0, 1),
               {kLooseShell, {{0, kAway}, {0.28f}, {0.4f, kHome}}},
               {kLeftHand, {{0, away}, {0.28f, port}, {0.45f, port + kHome}, {1, away}}}});
}

WeaponClips::Clip WeaponClips::TurnBack() const {
  // Takes over from LoadShell's last pose. The hand is back on the pump at 0.35, before the stroke
  // starts, and pump and hand then move as one.
  return Make(
      "reload last", 0.65f,
      {{kGun, {{0, kLoadingShift, kLoadingTurn}, {0.55f, {0, 0.006f, -0.015f}, {-3, 0, 5}}}},
       {kPump, {{0.35f}, {0.6f, kPumpStroke}, {0.88f}}},
       {kLeftHand, {{0, LeftHandAt(kLooseShell, kToPouch * 0.5f)}, {0.35f}, {0.6f, kPumpStroke}, {0.88f}}}});
}

WeaponClips::Clip WeaponClips::BreakOpen(std::string name, float seconds) const {
  // kDropped keeps the hand on the fore-end as the barrels swing. A hold 0.145 ahead of the hinge
  // and 0.008 above it falls by 0.078 and moves back by about 0.018 at 32 degrees. Work it out
  // again if the angle, the hinge or the hold changes.
  constexpr Vec3 kOpen{32, 0, 0}, kShift{-0.05f, 0.03f, 0.04f}, kTurn{-14, -16, -8},
      kDropped{0, -0.078f, -0.02f};
  const Vec3 breech = LeftHandAt(kHingedBarrels, {-0.02f, 0.07f, -0.08f});
  // The barrels stay open from 0.16 to 0.78. In that time the hand leaves the fore-end, visits the
  // belt, pushes the shells in at 0.64 and is back in place when the barrels begin to close.
  return Make(
      std::move(name), seconds,
      {{kGun, {{0.15f, kShift, kTurn}, {0.78f, kShift, kTurn}, {0.88f, kShift + kUp * 0.02f, kTurn * 0.6f}}},
       {kHingedBarrels, {{0.04f}, {0.16f, kZero, kOpen}, {0.78f, kZero, kOpen}, {0.88f}}},
       {kLeftHand,
        {{0.04f},
         {0.16f, kDropped},
         {0.36f, breech + kToPouch},
         {0.55f, breech},
         {0.64f, breech + Vec3{0, -0.015f, 0.025f}},
         {0.78f, kDropped},
         {0.88f}}}});
}

WeaponClips::Clip WeaponClips::ReleaseCrossbow(float seconds) const {
  // The string shoots to 0.297, springs back to about 0.257 and settles at 0.27. The arrow spends
  // the whole clip at the belt, as the one in flight is a separate object.
  return Make(
      "fire", seconds,
      {{kGun, {{0.2f, {0, 0.003f, -0.02f}, {-1.5f, 0, 0}}}},
       {kString, {{0.12f, kCrossbowStroke * 1.1f}, {0.3f, kCrossbowStroke * 0.95f}, {1, kCrossbowStroke}}},
       {kArrow, {{0, kToPouch}, {1, kToPouch}}}});
}

WeaponClips::Clip WeaponClips::SpanCrossbow(float seconds) const {
  constexpr Vec3 kShift{-0.03f, 0, 0.02f}, kTurn{-6, -14, 12}, kAbove{-0.02f, 0.05f, 0.03f};
  const Vec3 latch = LeftHandAt(kString, {-0.03f, 0.02f, 0.02f}),
             shaft = LeftHandAt(kArrow, {-0.01f, 0.01f, 0.18f});
  // Starts with the string forward and the arrow at the belt, as ReleaseCrossbow leaves them. The
  // hand draws the string by 0.42, then fetches the arrow from 0.58 and lays it in from above.
  return Make("reload", seconds,
              {{kGun, {{0.15f, kShift, kTurn}, {0.85f, kShift, kTurn}}},
               {kString, {{0, kCrossbowStroke}, {0.15f, kCrossbowStroke}, {0.42f}}},
               {kArrow, {{0, kToPouch}, {0.58f, kToPouch}, {0.76f, kAbove}, {0.86f}}},
               {kLeftHand,
                {{0.15f, latch + kCrossbowStroke},
                 {0.42f, latch},
                 {0.58f, shaft + kToPouch},
                 {0.76f, shaft + kAbove},
                 {0.86f, shaft}}}});
}

// Ends at full draw, the pose from which LetDownBow starts and the right hand in LooseBow sets
// out.
WeaponClips::Clip WeaponClips::DrawBow() const { return Make("draw", 0.3f, Drawing({{1, kBowStroke}})); }

WeaponClips::Clip WeaponClips::LetDownBow() const {
  return Make("let down", 0.2f, Drawing({{0, kBowStroke}}));
}

WeaponClips::Clip WeaponClips::LooseBow(float seconds) const {
  // The string begins half drawn, at -0.15, swings past its rest to 0.03 and back to -0.015. The
  // right hand goes on to the quiver, where NockArrow picks it up.
  return Make("fire", seconds,
              {{kGun, {{0.35f, {0, -0.004f, 0.02f}, {3, 0, 2}}}},
               {kString, {{0, kBowStroke * 0.5f}, {0.15f, kBowStroke * -0.1f}, {0.4f, kBowStroke * 0.05f}}},
               {kArrow, {{0, kToPouch}, {1, kToPouch}}},
               {kRightHand, {{0, kBowStroke}, {1, kToPouch}}}});
}

WeaponClips::Clip WeaponClips::NockArrow(float seconds) const {
  // Shared by arrow and hand so that they travel together. The beat at 0.65 stops just above and
  // ahead of the rest, and the arrow then settles onto the string.
  const std::vector<Beat> fromQuiver{{0, kToPouch}, {0.65f, {-0.015f, 0.02f, 0.03f}}};
  return Make("reload", seconds,
              {{kGun, {{0.5f, kZero, {3, -3, 4}}}}, {kArrow, fromQuiver}, {kRightHand, fromQuiver}});
}

}  // namespace content
