// The rifles with telescopic sights.
#include "content/weapons/Gunsmith.h"

namespace content {
namespace {

// Radius 0.0175 along the middle, 0.014 at both ends. The front is left open: both callers start
// the barrel 0.005 short of `to`, and it is wider than 0.014 there, so it fills the mouth.
void RoundAction(Gunsmith& smith, float from, float to) {
  smith.Turn(kBlued,
             {{0, from}, {0.014f, from}, {0.0175f, from + 0.012f}, {0.0175f, to - 0.008f}, {0.014f, to}});
  // The port keeps its place whatever the arguments, from z 0.0425 to 0.1075, so `from` and `to`
  // have to enclose that stretch. Its upper edge stands out past the tube, or it would be hidden
  // inside.
  smith.In(kSteel, [&] { smith.Box({0.012f, 0.008f, 0.075f}, {0.009f, 0.011f, 0.065f}, 0.002f); });
}

}  // namespace

WeaponModel HuntingRifleModel() {
  Gunsmith smith;
  smith.color = kWalnut;
  // A cut gives z, top, bottom and half width, from the butt forwards. Colours are written where
  // they change, so kWalnut is named again after each darker stretch.
  smith.Body({{-0.375f, -0.022f, -0.145f, 0.019f, kRubber},
              {-0.355f, -0.018f, -0.148f, 0.022f, Rgb(0xe9dfc8)},
              {-0.351f, -0.018f, -0.147f, 0.022f, kWalnut},
              {-0.3f, -0.008f, -0.134f, 0.023f},
              {-0.19f, -0.008f, -0.1f, 0.021f},
              {-0.145f, -0.03f, -0.092f, 0.018f},
              {-0.125f, -0.032f, -0.108f, 0.018f, Shade(kWalnut, 0.78f)},
              {-0.09f, -0.024f, -0.085f, 0.018f},
              {-0.05f, -0.008f, -0.056f, 0.02f, kWalnut},
              {0.02f, -0.001f, -0.052f, 0.024f},
              {0.17f, -0.001f, -0.048f, 0.024f},
              {0.21f, -0.002f, -0.045f, 0.023f, Shade(kWalnut, 0.78f)},
              {0.33f, -0.003f, -0.039f, 0.021f, kWalnut},
              {0.39f, -0.003f, -0.035f, 0.019f, Rgb(0x3a2418)},
              {0.425f, -0.004f, -0.03f, 0.016f},
              {0.435f, -0.006f, -0.02f, 0.011f}});
  RoundAction(smith, -0.035f, 0.17f);
  smith.Barrel(0.165f, 0.74f, 0.0145f, 0.0095f);
  // The barrel's radius is close to 0.01 here, so a foot at 0.007 is sunk into it and leaves no
  // gap under the sight.
  smith.In(kBlued, [&] { smith.Extrude({{0.68f, 0.007f}, {0.722f, 0.02f}, {0.728f, 0.007f}}, 0.004f); });
  // A cross pin, 0.001 longer on either side than the stock's half width of 0.024, so that its
  // ends show.
  smith.In(kSteel, [&] { smith.Cylinder({-0.025f, -0.026f, 0.13f}, {0.025f, -0.026f, 0.13f}, 0.004f); });
  smith.Trigger(-0.052f);
  smith.Scope({0, 0.052f, 0.075f}, 0.33f, 0.026f, 0.015f, Rgb(0x30343b));
  smith.HoldByWrist({0, -0.058f, -0.088f});
  smith.HoldByForeEnd({0, -0.023f, 0.28f}, {0.022f, 0.02f});
  // The magazine's top lies about 0.01 inside the stock, whose underside is near -0.05 here. With
  // a depth of 0.028 it reaches -0.068 and shows by some 0.018.
  return smith.FinishFed({.bolt = -0.02f,
                          .magazineTop = {0, -0.04f, 0.09f},
                          .depth = 0.028f,
                          .length = 0.08f,
                          .curve = 0,
                          .shade = kBlued});
}

WeaponModel MarksmanRifleModel() {
  constexpr Color kOlive = Rgb(0x66784a);
  Gunsmith smith;
  smith.color = kOlive;
  // A thumbhole stock: the hole is the gap between the spine, the grip and the strut.
  smith.Body({{-0.37f, -0.012f, -0.14f, 0.02f, kRubber},
              {-0.345f, -0.01f, -0.14f, 0.022f, kOlive},
              {-0.25f, -0.012f, -0.135f, 0.021f},
              {-0.19f, -0.014f, -0.075f, 0.019f},
              {-0.15f, -0.014f, -0.042f, 0.018f},
              {-0.06f, -0.008f, -0.046f, 0.021f},
              {0, 0, -0.052f, 0.026f},
              {0.17f, 0, -0.054f, 0.026f},
              {0.21f, 0.002f, -0.044f, 0.025f},
              {0.45f, 0.002f, -0.036f, 0.023f},
              {0.475f, -0.002f, -0.022f, 0.019f}},
             0.35f);
  // The strut closes the thumbhole from below. Its rear end lies inside the butt, and it runs
  // forward to the grip.
  smith.Extrude({{-0.27f, -0.112f}, {-0.08f, -0.135f}, {-0.08f, -0.156f}, {-0.27f, -0.134f}}, 0.028f, 0.005f);
  smith.PistolGrip(-0.048f);
  smith.color = kPolymer;
  // A cheek piece, raised about 0.02 above the spine to suit the higher scope. Its underside at
  // -0.03 is buried in the stock.
  smith.Body(
      {{-0.31f, 0.008f, -0.03f, 0.023f}, {-0.2f, 0.01f, -0.03f, 0.023f}, {-0.175f, -0.006f, -0.03f, 0.02f}});
  smith.Vents(0.24f, 0.44f, 5, -0.014f, 0.0245f);
  RoundAction(smith, -0.035f, 0.18f);
  // Sunk 0.0015 below the top of the round action, so that the rail does not float over the curve.
  smith.Rail(-0.01f, 0.18f, 0.016f);
  smith.Barrel(0.175f, 0.76f, 0.015f, 0.0115f);
  smith.MuzzleBrake(0.07f, 0.017f);
  smith.Bipod({0, -0.044f, 0.44f}, 0.19f);
  smith.Trigger(-0.052f);
  smith.Scope({0, 0.06f, 0.085f}, 0.37f, 0.031f, 0.022f, Rgb(0x30343b));
  smith.HoldByForeEnd({0, -0.02f, 0.29f}, {0.025f, 0.022f});
  return smith.FinishFed({.bolt = -0.02f,
                          .magazineTop = {0, -0.045f, 0.095f},
                          .depth = 0.07f,
                          .length = 0.08f,
                          .curve = 0.004f});
}

WeaponModel HeavyRifleModel() {
  constexpr Color kSand = Rgb(0xb9a078);
  Gunsmith smith;
  smith.color = kSand;
  // The receiver is one with the stock here, so RoundAction is not called and the barrel starts at
  // 0.5, inside the front end at 0.52.
  smith.Body({{-0.38f, 0.02f, -0.13f, 0.022f, kRubber},
              {-0.35f, 0.024f, -0.13f, 0.025f, Shade(kSand, 0.85f)},
              {-0.29f, 0.024f, -0.115f, 0.024f},
              {-0.24f, 0.024f, -0.05f, 0.025f},
              {-0.09f, 0.026f, -0.046f, 0.027f, kSand},
              {0.2f, 0.026f, -0.05f, 0.028f},
              {0.23f, 0.026f, -0.03f, 0.028f},
              {0.5f, 0.024f, -0.028f, 0.026f, kPolymer},
              {0.52f, 0.019f, -0.02f, 0.02f}},
             0.4f);
  smith.Vents(0.25f, 0.49f, 6, 0.006f, 0.0275f, 0.01f);
  smith.Vents(0.25f, 0.49f, 6, -0.01f, 0.0275f, 0.007f);
  smith.Vents(-0.08f, 0.21f, 1, -0.004f, 0.028f, 0.005f);
  smith.Rail(-0.08f, 0.46f, 0.025f);
  smith.Barrel(0.5f, 0.86f, 0.017f, 0.014f);
  smith.color = kGunmetal;
  // The brake starts 0.01 behind the barrel's end at 0.86 to overlap it. It flares to a half width
  // of 0.042 but is only 0.034 high.
  smith.Body(
      {{0.85f, 0.014f, -0.014f, 0.018f}, {0.87f, 0.017f, -0.017f, 0.042f}, {0.94f, 0.016f, -0.016f, 0.028f}},
      0.3f);
  smith.Vents(0.872f, 0.93f, 2, 0, 0.039f, 0.02f);
  // The brake reaches past the barrel, so the muzzle has to move from the barrel's end to the
  // brake's front face.
  smith.model.muzzle.z = 0.94f;
  smith.color = kPolymer;
  smith.Body(
      {{-0.33f, 0.034f, 0.01f, 0.02f}, {-0.19f, 0.034f, 0.01f, 0.02f}, {-0.17f, 0.026f, 0.01f, 0.018f}});
  smith.PistolGrip(-0.046f);
  smith.Trigger(-0.048f);
  smith.Bipod({0, -0.036f, 0.47f}, 0.24f);
  smith.Scope({0, 0.076f, 0.07f}, 0.4f, 0.035f, 0.03f, Rgb(0x30343b));
  smith.HoldByForeEnd({0, -0.004f, 0.3f}, {0.028f, 0.027f});
  smith.model.hip = {0.22f, -0.19f, 0.57f};
  // No bolt is named, unlike the other two rifles. The hip position has to be set before this,
  // since the model is returned here.
  return smith.FinishFed(
      {.magazineTop = {0, -0.04f, 0.125f}, .depth = 0.11f, .length = 0.13f, .curve = 0.012f});
}

}  // namespace content
