// The crossbow and the bow. Their limbs and strings bend with the part named `kString`.
#include "content/weapons/Gunsmith.h"

namespace content {
namespace {

constexpr Color kCord = Rgb(0xe8e0c8);

/// Follows the string by that share.
Binding Drawn(float share) { return {.bone = 0, .other = 1, .blend = share}; }

/// A flat limb that thins toward its tip, which follows the string by `flex`.
void Limb(Gunsmith& smith, const std::vector<Vec3>& spine, Vec3 across, float width, float flex) {
  const std::vector<Vec3> path = Spline(spine, 3);
  std::vector<Section> sections;
  for (size_t i = 0; i < path.size(); ++i) {
    // Runs from 0 at the root to 1 at the tip; the path needs at least two points, or this divides
    // by zero.
    const float along = static_cast<float>(i) / (path.size() - 1);
    // The section shrinks to 0.45 of its size at the tip. The share grows with the square, so with
    // a flex of 0.15 the root stays still, the middle follows by 0.0375 and the tip by 0.15.
    sections.push_back({path[i], Vec2{width, 0.007f} * (1 - 0.55f * along), {}, Drawn(flex * along * along)});
  }
  smith.Loft(sections, {.outline = ChamferedSquare(0.4f), .across = across});
}

// The string from a limb's tip to the nock. Its outer end has to follow by as much as the limb
// does at that point, or the two come apart when drawn; the inner end follows fully.
void Cord(Gunsmith& smith, Vec3 tip, Vec3 nock, float flex) {
  smith.In(kCord, [&] {
    smith.Loft({{tip, Vec2(0.0014f), {}, Drawn(flex)}, {nock, Vec2(0.0014f), {}, Drawn(1)}},
               {.outline = Circle(4)});
  });
}

/// Closes the body as a mesh that bends, and adds the string's handle at `nock`.
void FinishStrung(Gunsmith& smith, Vec3 nock) {
  // Bone 0 is the body and bone 1 the nock, the two that Drawn refers to. They have to be set
  // before Finish builds the mesh, and the body is finished without a pivot so that its vertices
  // stay in the frame of these poses.
  smith.Data().restPoses = {Pose{}, Pose{nock}};
  smith.Finish(part::kBody);
  smith.color = kBlaze;
  smith.Blob(nock, Vec3(0.004f), 0);
  smith.Finish(part::kString, nock);
}

}  // namespace

WeaponModel CrossbowModel() {
  constexpr Color kMoss = Rgb(0x5f7047);
  // The limbs, cords, wheels and arrow share these two points, so a change here moves them
  // together.
  constexpr Vec3 kNock{0, 0.002f, 0.1f}, kLimbTip{0.27f, 0.002f, 0.33f};
  constexpr float kFlex = 0.15f;
  Gunsmith smith;
  smith.Body({{-0.33f, -0.012f, -0.125f, 0.018f, kRubber},
              {-0.31f, -0.01f, -0.125f, 0.021f, kMoss},
              {-0.22f, -0.006f, -0.09f, 0.02f, Rgb(0x8a7a4c)},
              {-0.14f, -0.012f, -0.048f, 0.017f, kMoss},
              {-0.04f, -0.008f, -0.05f, 0.021f},
              {0.1f, -0.008f, -0.052f, 0.022f, Rgb(0x44523a)},
              {0.17f, -0.008f, -0.062f, 0.025f, kMoss},
              {0.31f, -0.008f, -0.056f, 0.024f, Rgb(0x8a7a4c)},
              {0.37f, -0.008f, -0.034f, 0.018f, kMoss},
              {0.46f, -0.008f, -0.03f, 0.016f}});
  smith.color = kPolymer;
  smith.PistolGrip(-0.048f);
  smith.Trigger(-0.05f);
  smith.Body({{-0.04f, 0.004f, -0.012f, 0.014f},
              {-0.02f, 0.02f, -0.012f, 0.016f},
              {0.08f, 0.02f, -0.012f, 0.016f},
              {0.1f, 0.012f, -0.012f, 0.014f}},
             0.3f);
  smith.Box({0, -0.012f, 0.46f}, {0.1f, 0.03f, 0.04f}, 0.008f);
  // The coordinates are those of the +X side. The tube below ends at x 0, where it meets its
  // mirror image.
  smith.Mirrored([&](int) {
    smith.color = kSteel;
    smith.Box({0.008f, -0.007f, 0.275f}, {0.005f, 0.005f, 0.35f});
    smith.color = kBlued;
    smith.Tube(
        {{0.03f, -0.016f, 0.475f}, {0.055f, -0.02f, 0.53f}, {0.045f, -0.024f, 0.58f}, {0, -0.024f, 0.585f}},
        0.005f, 0.005f);
    smith.color = Rgb(0x75684c);
    Limb(smith, {{0.03f, -0.006f, 0.465f}, {0.13f, -0.003f, 0.44f}, {0.22f, 0, 0.375f}, kLimbTip}, kUp,
         0.021f, kFlex);
    Cord(smith, kLimbTip, kNock, kFlex);
    smith.Within({}, [&] {
      // The whole wheel gets the share of the limb's tip, so it travels with the tip without being
      // bent.
      smith.bones = Drawn(kFlex);
      smith.color = kBlaze;
      smith.Cylinder(kLimbTip - kUp * 0.005f, kLimbTip + kUp * 0.005f, 0.022f, 10);
    });
  });
  smith.TubeSight({0, 0.078f, 0.03f}, 0.019f);
  smith.HoldByForeEnd({0, -0.034f, 0.24f}, {0.025f, 0.026f});
  // No Barrel call sets the muzzle here, and Arrow below uses it as the tip.
  smith.model.muzzle = {0, 0, 0.54f};
  smith.model.hip = {0.19f, -0.18f, 0.52f};
  smith.model.hipCant = {-4, -7, 9};
  // Has to come before the arrow is drawn, or the arrow would become part of the bending body.
  FinishStrung(smith, kNock);
  // The tip is at z 0.54 and the shaft 0.43 long, with 0.01 more behind it, so the tail ends at z
  // 0.1, where the nock is. Change the muzzle and the length together.
  smith.Arrow(smith.model.muzzle, 0.43f);
  // The arrow has the same pivot as the string, so equal shifts keep the two together.
  smith.Finish(part::kArrow, kNock);
  smith.Reticle();
  return smith.model;
}

WeaponModel BowModel() {
  constexpr Vec3 kNock{0, 0, 0.1f};
  constexpr float kFlex = 0.22f;
  Gunsmith smith;
  // The riser steps aside above the hand, to leave a window for the arrow and the eye.
  smith.Loft({{{0, -0.23f, 0.29f}, {0.017f, 0.011f}, kWalnut},
              {{0, -0.16f, 0.31f}, {0.016f, 0.026f}},
              {{0, -0.12f, 0.3f}, {0.015f, 0.021f}, Rgb(0x3a2a20)},
              {{0, -0.035f, 0.305f}, {0.014f, 0.018f}, kWalnut},
              {{0.006f, -0.01f, 0.31f}, {0.022f, 0.028f}},
              {{0.026f, 0.004f, 0.312f}, {0.008f, 0.026f}, Rgb(0xd9b678)},
              {{0.038f, 0.05f, 0.314f}, {0.008f, 0.024f}},
              {{0.036f, 0.11f, 0.312f}, {0.008f, 0.023f}, kWalnut},
              {{0.008f, 0.17f, 0.305f}, {0.015f, 0.02f}},
              {{0, 0.23f, 0.29f}, {0.017f, 0.011f}}},
             {.outline = ChamferedSquare(0.55f), .axis = kUp});
  for (const float end : {1.0f, -1.0f}) {
    const Vec3 tip{0, 0.58f * end, 0.11f};
    smith.color = Rgb(0x6a5642);
    // The tip of the string is the fourth of five points; beyond it the limb curves forward again,
    // from z 0.11 to 0.14.
    Limb(smith,
         {{0, 0.2f * end, 0.302f},
          {0, 0.35f * end, 0.235f},
          {0, 0.49f * end, 0.135f},
          tip,
          {0, 0.63f * end, 0.14f}},
         kRight, 0.021f, kFlex);
    // The string is tied about three quarters of the way along the limb, where the squared share
    // is near 0.56, hence 0.6 of the flex and not all of it.
    Cord(smith, tip, kNock, kFlex * 0.6f);
    smith.color = kBrass;
    smith.Cylinder({0, 0.21f * end, 0.275f}, {0, 0.215f * end, 0.312f}, 0.008f);
  }
  smith.color = kPolymer;
  smith.Cylinder({0, -0.16f, 0.33f}, {0, -0.16f, 0.48f}, 0.006f);
  smith.Cylinder({0, -0.16f, 0.46f}, {0, -0.16f, 0.5f}, 0.013f);
  // The eye is beside the string, not behind it, and the ring sits just above the arrow, which therefore
  // points into it.
  constexpr Vec3 kSight{-0.032f, 0.05f, 0.34f};
  // Starts 0.033 from the ring's centre, just outside its radius of 0.031, and runs across to the
  // riser at x 0.038.
  smith.Cylinder(kSight + kRight * 0.033f, {0.038f, kSight.y, 0.33f}, 0.004f);
  smith.RingSight(kSight, 0.031f, kSight.y);
  // At arm's length the riser and the limbs leave most of the view open.
  smith.model.eyeRelief = 0.5f;
  // Both hands are written out because none of the grip methods is used here. The values are
  // centre, rotation, handle radii and elbow.
  smith.model.leftHand = {
      {0, -0.075f, 0.302f}, FromEuler({8, 0, 0}), {0.015f, 0.02f}, {-0.19f, -0.19f, -0.04f}};
  smith.model.rightHand = {
      kNock + Vec3{0.004f, -0.03f, -0.004f}, kNoRotation, {0.006f, 0.008f}, {0.2f, -0.14f, -0.2f}};
  smith.model.muzzle = {0, 0, 0.78f};
  smith.model.hip = {0.18f, -0.11f, 0.5f};
  smith.model.hipCant = {2, -12, -24};
  FinishStrung(smith, kNock);
  // As on the crossbow, tip and length agree with the nock: 0.78 - 0.67 - 0.01 is 0.1.
  smith.Arrow(smith.model.muzzle, 0.67f);
  smith.Finish(part::kArrow, kNock);
  smith.Reticle();
  return smith.model;
}

}  // namespace content
