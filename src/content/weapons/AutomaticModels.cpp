// The weapons that keep firing while the trigger is held.
#include "content/weapons/Gunsmith.h"
#include "game/weapons/machinegun.h"

namespace content {
namespace {

/// The two halves of a service rifle's receiver, with its small controls.
void ServiceReceiver(Gunsmith& smith, Color shade) {
  smith.color = shade;
  // Each cut gives z, top, bottom and half width, so the upper half runs from z -0.075 to 0.14 and
  // is at most 0.042 high.
  smith.Body(
      {{-0.075f, 0.014f, -0.02f, 0.015f}, {-0.06f, 0.022f, -0.02f, 0.018f}, {0.14f, 0.022f, -0.02f, 0.018f}});
  smith.color = Shade(shade, 0.85f);
  // The points are z and y. The edge at y -0.046 leaves room for the trigger, and the deeper block
  // from z 0.042 to 0.13 takes the magazine: both callers put its top at y -0.06, z 0.088, which
  // is inside the block.
  smith.Extrude({{-0.075f, -0.012f},
                 {0.13f, -0.012f},
                 {0.13f, -0.068f},
                 {0.048f, -0.078f},
                 {0.042f, -0.046f},
                 {-0.055f, -0.046f},
                 {-0.075f, -0.03f}},
                0.033f, 0.003f);
  smith.color = kSteel;
  // The pins span 0.036 across, a little more than the 0.033 given to the lower half, so that
  // their ends show.
  for (const float z : {-0.055f, 0.01f, 0.115f})
    smith.Cylinder({-0.018f, -0.028f, z}, {0.018f, -0.028f, z}, 0.003f, 6);
  smith.color = kBlued;
  smith.Box({-0.019f, -0.031f, -0.022f}, {0.004f, 0.006f, 0.024f}, 0.001f);
  smith.Box({0, 0.02f, -0.075f}, {0.044f, 0.007f, 0.012f}, 0.002f);
  // The base of the rail covers y 0.020 to 0.026 and so sinks 0.002 into the body, whose top is at
  // 0.022.
  smith.Rail(-0.06f, 0.14f, 0.021f);
  // The guard's ends reach y -0.042, above the lower edge at -0.046, so they are buried and no gap
  // shows.
  smith.Trigger(-0.046f);
}

}  // namespace

WeaponModel CarbineModel() {
  constexpr Color kEarth = Rgb(0xa98a5c);
  Gunsmith smith;
  ServiceReceiver(smith, kGunmetal);
  smith.Turn(kBlued, {{0.014f, -0.22f}, {0.014f, -0.07f}}, {0, -0.002f});
  smith.color = kEarth;
  smith.Body({{-0.3f, 0.016f, -0.11f, 0.017f, kRubber},
              {-0.285f, 0.018f, -0.11f, 0.019f, kEarth},
              {-0.25f, 0.019f, -0.07f, 0.02f},
              {-0.19f, 0.018f, -0.036f, 0.02f},
              {-0.145f, 0.016f, -0.026f, 0.018f}});
  // PistolGrip sets no colour of its own and takes the current one, here kEarth. It also places
  // the right hand.
  smith.PistolGrip(-0.044f);
  smith.Body(
      {{0.14f, 0.022f, -0.027f, 0.023f}, {0.36f, 0.022f, -0.024f, 0.022f}, {0.375f, 0.02f, -0.014f, 0.018f}});
  // The slots are boxes 0.0466 wide, so they stand just proud of the fore-end, whose half width
  // falls from 0.023 to 0.022 along them.
  smith.Vents(0.16f, 0.35f, 5, 0, 0.0228f);
  smith.Rail(0.145f, 0.36f, 0.021f);
  smith.color = kPolymer;
  smith.ForeGrip({0, -0.024f, 0.27f});
  // Barrel has to come before the brake, which reads the muzzle it leaves. Here that is z 0.47, so
  // the brake runs from 0.465 to 0.515 and moves the muzzle there.
  smith.Barrel(0.36f, 0.47f, 0.0095f, 0.009f);
  smith.MuzzleBrake(0.05f, 0.013f);
  smith.ReflexSight({0, 0.064f, 0.07f}, 0.028f);
  smith.model.hip = {0.19f, -0.14f, 0.5f};
  return smith.FinishFed({.magazineTop = {0, -0.06f, 0.088f},
                          .depth = 0.14f,
                          .length = 0.062f,
                          .curve = 0.035f,
                          .shade = kEarth,
                          .reticle = true});
}

WeaponModel AssaultRifleModel() {
  constexpr Color kForestGreen = Rgb(0x46604a);
  Gunsmith smith;
  ServiceReceiver(smith, Rgb(0x4b535e));
  smith.color = kForestGreen;
  smith.Body({{-0.345f, 0.012f, -0.115f, 0.018f, kRubber},
              {-0.33f, 0.014f, -0.115f, 0.021f, kForestGreen},
              {-0.2f, 0.015f, -0.072f, 0.02f},
              {-0.075f, 0.015f, -0.032f, 0.017f}},
             0.6f);
  smith.PistolGrip(-0.044f);
  smith.Turn(kBlued, {{0.017f, 0.135f}, {0.029f, 0.14f}, {0.026f, 0.16f}});
  std::vector<Vec2> ribs;
  // Odd points stand 0.002 out while the whole tapers: the radius is 0.027 at i = 0, 0.02875 at i
  // = 1, 0.0265 at i = 2 and 0.022 at i = 20, where z is 0.44.
  for (int i = 0; i <= 20; ++i) ribs.push_back({0.027f - i * 0.00025f + i % 2 * 0.002f, 0.16f + i * 0.014f});
  // A last point on the axis closes the front. The barrel starts at z 0.43, inside this end, so
  // the two overlap.
  ribs.push_back({0, 0.442f});
  smith.Turn(kForestGreen, ribs, {0, 0}, 10);
  smith.Barrel(0.43f, 0.62f, 0.0105f, 0.009f);
  smith.MuzzleBrake(0.055f, 0.0125f);
  smith.color = kBlued;
  smith.Extrude({{0.45f, -0.016f}, {0.5f, -0.016f}, {0.496f, 0.026f}, {0.482f, 0.026f}, {0.45f, 0.012f}},
                0.014f, 0.003f);
  smith.TubeSight({0, 0.074f, 0.05f}, 0.028f);
  // With no ForeGrip to do it, this call is what places the left hand.
  smith.HoldByForeEnd({0, -0.008f, 0.27f}, {0.027f, 0.021f});
  smith.model.hip = {0.19f, -0.145f, 0.5f};
  return smith.FinishFed({.magazineTop = {0, -0.06f, 0.088f},
                          .depth = 0.15f,
                          .length = 0.062f,
                          .curve = 0.045f,
                          .shade = kGunmetal,
                          .reticle = true});
}

// Closes its parts itself instead of through FinishFed, because it has a cover and a belt besides
// the magazine. Each Finish takes what was drawn since the one before, so moving a shape across a
// Finish moves it to another part.
WeaponModel MachineGunModel() {
  constexpr Color kDrab = Rgb(0x68714a);
  Gunsmith smith;
  smith.color = kPolymer;
  smith.Body({{-0.36f, 0.012f, -0.115f, 0.02f, kRubber},
              {-0.34f, 0.014f, -0.115f, 0.022f, kPolymer},
              {-0.27f, 0.014f, -0.1f, 0.021f},
              {-0.2f, -0.002f, -0.055f, 0.019f},
              {-0.11f, 0.014f, -0.044f, 0.023f, kGunmetal},
              {-0.1f, 0.018f, -0.048f, 0.028f},
              {0.22f, 0.018f, -0.048f, 0.028f, kDrab},
              {0.23f, 0.002f, -0.058f, 0.031f},
              {0.38f, 0.002f, -0.052f, 0.029f},
              {0.41f, -0.004f, -0.036f, 0.022f}},
             0.3f);
  smith.PistolGrip(-0.046f);
  smith.Trigger(-0.048f);
  smith.Turn(kGunmetal, {{0.021f, 0.22f}, {0.021f, 0.47f}, {0, 0.475f}}, {0, 0}, 8);
  smith.Vents(0.24f, 0.46f, 8, 0.01f, 0.0175f, 0.006f);
  smith.Barrel(0.46f, 0.68f, 0.013f, 0.011f);
  smith.MuzzleBrake(0.06f, 0.016f);
  smith.Turn(kBlued, {{0.009f, 0.4f}, {0.009f, 0.56f}, {0, 0.565f}}, {0, -0.026f}, 8);
  smith.Bipod({0, -0.04f, 0.5f}, 0.2f);
  smith.Tube({{0.015f, 0.012f, 0.33f}, {0.05f, 0.04f, 0.32f}, {0.055f, 0.045f, 0.29f}}, 0.004f, 0.004f);
  smith.Cylinder({0.055f, 0.045f, 0.295f}, {0.055f, 0.045f, 0.2f}, 0.01f);
  smith.Rail(-0.09f, 0.02f, 0.017f);
  smith.ReflexSight({0, 0.074f, 0.0f}, 0.024f);
  smith.HoldByForeEnd({0, -0.028f, 0.31f}, {0.03f, 0.028f});
  smith.model.hip = {0.22f, -0.155f, 0.54f};
  smith.Finish(part::kBody);

  smith.color = kBlued;
  smith.Body({{0.03f, 0.03f, 0.012f, 0.026f},
              {0.05f, 0.038f, 0.012f, 0.031f},
              {0.17f, 0.038f, 0.012f, 0.034f},
              {0.21f, 0.026f, 0.012f, 0.026f}},
             0.4f);
  // The pivot is at the cover's front end, z 0.21, so a turn of this part lifts the rear end at z
  // 0.03.
  smith.Finish(part::kCover, {0, 0.02f, 0.21f});

  smith.color = kDrab;
  smith.Box({-0.03f, -0.115f, 0.12f}, {0.135f, 0.115f, 0.095f}, 0.012f);
  smith.color = Shade(kDrab, 0.7f);
  // This band is 0.006 larger than the box in width and length, so it stands out 0.003 on each
  // side.
  smith.Box({-0.03f, -0.072f, 0.12f}, {0.141f, 0.016f, 0.101f}, 0.004f);
  smith.color = kBrass;
  smith.Box({-0.03f, -0.115f, 0.12f}, {0.137f, 0.008f, 0.05f});
  smith.Finish(part::kMagazine, {-0.03f, -0.06f, 0.12f});

  // The count comes from the game's own constant, so the model has a part for each index below it.
  for (int i = 0; i < machinegun::kBeltLength; ++i) {
    const float arc = Radians(14.0f * i);
    // The rounds follow an arc of 14 degrees a step, over to the left and down: round 0 is at x
    // -0.032, y 0.010, and round 5, at 70 degrees, is near x -0.081, y -0.027.
    const Vec3 base{-0.032f - 0.052f * std::sin(arc), -0.046f + 0.056f * std::cos(arc), 0.082f};
    smith.Cartridge(base, 0.075f);
    // The link is drawn outside the cartridge's scaled frame, so its z values are the weapon's
    // own. Its radius of 0.0072 clears the case, which is about 0.0064 thick at the base.
    smith.Turn(kBlued, {{0.0072f, 0.098f}, {0.0072f, 0.112f}}, Vec2(base), 6);
    // Every round is a part of its own with its base as pivot, so it can be moved apart from the
    // rest of the belt.
    smith.Finish(part::BeltRound(i), base);
  }
  smith.Reticle();
  return smith.model;
}

WeaponModel MinigunModel() {
  constexpr int kBarrels = 6;
  constexpr Color kHazard = Rgb(0xe0a62c);
  Gunsmith smith;
  smith.Turn(kGunmetal, {{0, -0.13f},
                         {0.036f, -0.13f},
                         {0.05f, -0.1f},
                         {0.05f, 0.02f},
                         {0.058f, 0.03f},
                         {0.058f, 0.17f},
                         {0.046f, 0.2f},
                         {0, 0.2f}});
  // The radius is 0.0008 more than the housing's 0.058; with equal radii the two surfaces would
  // coincide.
  smith.Turn(kHazard, {{0.0588f, 0.13f}, {0.0588f, 0.155f}});
  for (const float z : {-0.08f, -0.055f, -0.03f, -0.005f})
    smith.Turn(kBlued, {{0.05f, z}, {0.054f, z + 0.002f}, {0.054f, z + 0.01f}, {0.05f, z + 0.012f}});
  smith.Turn(kBlued, {{0, -0.06f}, {0.02f, -0.06f}, {0.027f, -0.05f}, {0.027f, 0.1f}, {0, 0.11f}},
             {-0.066f, -0.025f}, 10);
  smith.color = Rgb(0xb8382c);
  smith.Tube(Spline({{-0.066f, -0.025f, -0.06f}, {-0.062f, -0.035f, -0.11f}, {-0.02f, -0.05f, -0.12f}}, 3),
             0.005f, 0.005f);
  smith.color = kPolymer;
  smith.Body({{-0.27f, 0.01f, -0.09f, 0.02f, kRubber},
              {-0.25f, 0.012f, -0.09f, 0.023f, kPolymer},
              {-0.2f, 0.014f, -0.04f, 0.02f},
              {-0.12f, 0.018f, -0.03f, 0.022f}});
  smith.PistolGrip(-0.052f);
  smith.Trigger(-0.054f);
  smith.Body(
      {{0.12f, -0.04f, -0.075f, 0.02f}, {0.3f, -0.055f, -0.075f, 0.018f}, {0.32f, -0.058f, -0.07f, 0.014f}});
  smith.ForeGrip({0, -0.072f, 0.28f});
  smith.RingSight({0, 0.115f, 0.1f}, 0.03f, 0.055f);
  smith.model.eyeRelief = 0.34f;
  smith.model.ejectionPort.x = 0.06f;
  smith.model.hip = {0.24f, -0.195f, 0.57f};
  smith.Finish(part::kBody);

  // The barrels start at z 0.19, inside the housing that ends at 0.2, so their rear ends stay
  // hidden.
  for (const Vec2 around : Circle(kBarrels)) smith.Barrel(0.19f, 0.72f, 0.0105f, 0.009f, around * 0.028f);
  for (const float z : {0.34f, 0.52f, 0.66f}) {
    smith.Turn(kSteel, {{0, z}, {0.041f, z}, {0.043f, z + 0.004f}, {0.043f, z + 0.02f}, {0, z + 0.022f}},
               {0, 0}, kBarrels);
  }
  // Each Barrel call above moved the muzzle to its own axis, so it has to be set again after the
  // loop, to one fixed point as far from the centre as the barrels are.
  smith.model.muzzle = {0, 0.028f, 0.72f};
  // The rotor keeps the default pivot and is a part apart from the body, so the barrels and their
  // clamps can turn while the housing stands still.
  smith.Finish(part::kRotor);

  smith.color = Rgb(0x68714a);
  smith.Lathe({{0, -0.05f}, {0.052f, -0.05f}, {0.06f, -0.042f}, {0.06f, 0.042f}, {0.052f, 0.05f}, {0, 0.05f}},
              12, {0, -0.125f, 0.115f}, kRight);
  smith.color = kHazard;
  // The hub is 0.108 long against the drum's 0.1, so it shows 0.004 at both ends.
  smith.Cylinder({-0.054f, -0.125f, 0.115f}, {0.054f, -0.125f, 0.115f}, 0.018f);
  smith.Finish(part::kMagazine, {0, -0.08f, 0.115f});
  smith.Reticle();
  return smith.model;
}

}  // namespace content
