// The pump gun and the double gun.
#include "content/weapons/Gunsmith.h"

namespace content {
namespace {

// Both guns begin with this. The stock ends at z -0.035 and their receivers start at -0.04, so the
// two overlap by 0.005 and no seam opens. Trigger and right hand are placed here too, so callers
// leave them out.
void GameStock(Gunsmith& smith, Color wood) {
  smith.Body({{-0.38f, -0.03f, -0.155f, 0.019f, kRubber},
              {-0.36f, -0.027f, -0.157f, 0.022f, wood},
              {-0.19f, -0.014f, -0.1f, 0.021f},
              {-0.15f, -0.028f, -0.088f, 0.018f},
              {-0.13f, -0.028f, -0.1f, 0.018f, Shade(wood, 0.78f)},
              {-0.09f, -0.014f, -0.072f, 0.018f},
              {-0.06f, 0, -0.052f, 0.019f, wood},
              {-0.035f, 0.006f, -0.046f, 0.02f}});
  smith.Trigger(-0.046f);
  smith.HoldByWrist({0, -0.05f, -0.092f});
}

}  // namespace

WeaponModel PumpShotgunModel() {
  constexpr Color kMaple = Rgb(0xa2662f);
  Gunsmith smith;
  GameStock(smith, kMaple);
  smith.color = kGunmetal;
  smith.Body(
      {{-0.04f, 0.006f, -0.046f, 0.0195f}, {0, 0.017f, -0.046f, 0.02f}, {0.17f, 0.017f, -0.044f, 0.02f}},
      0.35f);
  smith.Barrel(0.165f, 0.68f, 0.0135f, 0.012f);
  // The magazine tube, 0.028 below the bore, with a wider cap that closes at 0.59. The box at z
  // 0.545 ties it to the barrel.
  smith.Turn(kBlued, {{0.0115f, 0.17f}, {0.0115f, 0.56f}, {0.0135f, 0.562f}, {0.0135f, 0.585f}, {0, 0.59f}},
             {0, -0.028f});
  smith.color = kBlued;
  smith.Box({0, -0.014f, 0.545f}, {0.018f, 0.03f, 0.016f}, 0.003f);
  smith.Box({0, 0.0155f, 0.42f}, {0.007f, 0.004f, 0.5f});
  smith.color = kBrass;
  smith.Blob({0, 0.02f, 0.665f}, Vec3(0.003f), 0);
  // Spare shells ride on the side of the receiver.
  smith.color = kRubber;
  smith.Box({-0.03f, -0.016f, 0.075f}, {0.025f, 0.022f, 0.104f}, 0.004f);
  for (int i = 0; i < 4; ++i) {
    // A quarter turn about x stands the shells upright. They sit at z 0.039, 0.063, 0.087 and
    // 0.111, within the rubber holder's 0.023 to 0.127.
    smith.Within({{-0.031f, 0.014f, 0.039f + 0.024f * i}, FromEuler({90, 0, 0})},
                 [&] { smith.Shell(kZero); });
  }
  smith.ReflexSight({0, 0.052f, 0.07f}, 0.016f);
  smith.HoldByForeEnd({0, -0.029f, 0.33f}, {0.024f, 0.022f});
  smith.model.hip = {0.2f, -0.135f, 0.52f};
  smith.Finish(part::kBody);

  // Finished apart from the body so that the clips can slide it. Its rear edge at 0.245 leaves
  // room for the stroke of 0.075, which ends at 0.17, just where the receiver stops.
  std::vector<Gunsmith::Cut> pump{{0.245f, -0.012f, -0.044f, 0.018f, kMaple}};
  // Thirteen cuts from 0.26 to 0.416, light on even numbers and dark on odd ones, make the
  // grooves.
  for (int i = 0; i <= 12; ++i)
    pump.push_back({0.26f + i * 0.013f, -0.006f, -0.051f, 0.024f, Shade(kMaple, i % 2 ? 0.72f : 1)});
  pump.push_back({0.435f, -0.012f, -0.044f, 0.018f});
  smith.Body(pump, 0.6f);
  smith.Finish(part::kPump, {0, -0.028f, 0.33f});

  // A part of its own, resting under the receiver, for the loading clips to carry between belt and
  // gun.
  smith.Shell({0, -0.06f, 0.06f});
  smith.Finish(part::kLooseShell, {0, -0.06f, 0.09f});
  smith.Reticle();
  return smith.model;
}

WeaponModel DoubleGunModel() {
  constexpr Color kRosewood = Rgb(0x7c3522);
  constexpr float kSpacing = 0.0165f;
  constexpr float kBreech = 0.07f;
  Gunsmith smith;
  GameStock(smith, kRosewood);
  smith.color = kSteel;
  smith.Body({{-0.04f, 0.006f, -0.046f, 0.021f},
              {0.03f, 0.012f, -0.046f, 0.028f},
              {0.05f, 0.018f, -0.045f, 0.034f},
              {kBreech, 0.018f, -0.044f, 0.034f}});
  smith.Body({{kBreech, -0.014f, -0.044f, 0.03f}, {0.13f, -0.014f, -0.042f, 0.028f}});
  smith.Mirrored([&](int) {
    smith.color = kBrass;
    smith.Blob({0.025f, -0.018f, 0.015f}, {0.004f, 0.011f, 0.03f});
    smith.color = kBlued;
    smith.Tube(Spline({{0.024f, -0.005f, 0.015f},
                       {0.024f, 0.014f, 0.008f},
                       {0.022f, 0.022f, -0.004f},
                       {0.022f, 0.026f, -0.016f}},
                      2),
               0.006f, 0.003f);
  });
  // Built before the body is finished, so the sight stays with the receiver when the barrels swing
  // down.
  smith.RingSight({0, 0.056f, 0.05f}, 0.02f, 0.015f);
  smith.model.eyeRelief = 0.28f;
  smith.HoldByForeEnd({0, -0.022f, 0.27f}, {0.03f, 0.021f});
  smith.model.hip = {0.2f, -0.135f, 0.52f};
  smith.Finish(part::kBody);

  // The barrels overlap by 0.002 at the breech, where the radius is 0.0175, and part by 0.002 at
  // the muzzle, where it is 0.0155. The rib above covers the join.
  for (const float x : {kSpacing, -kSpacing}) {
    smith.Barrel(kBreech, 0.64f, 0.0175f, 0.0155f, {x, 0});
    // Cartridge bases, set 0.002 behind the breech face so that they show when the gun is open.
    smith.Turn(kBrass, {{0, kBreech - 0.002f}, {0.013f, kBreech - 0.002f}, {0.013f, kBreech}}, {x, 0});
    smith.Turn(kBrass, {{0.0179f, 0.09f}, {0.0179f, 0.096f}}, {x, 0});
  }
  smith.color = kGunmetal;
  smith.Box({0, 0.012f, 0.355f}, {0.009f, 0.008f, 0.565f}, 0.001f);
  smith.Body({{0.13f, -0.004f, -0.043f, 0.032f, kRosewood},
              {0.2f, -0.003f, -0.043f, 0.033f, Shade(kRosewood, 0.78f)},
              {0.32f, -0.003f, -0.038f, 0.031f, kRosewood},
              {0.38f, -0.004f, -0.032f, 0.027f},
              {0.4f, -0.008f, -0.02f, 0.016f}});
  // The pivot is the hinge. It lies 0.055 ahead of the breech, so the breech rises as the muzzles
  // drop.
  smith.Finish(part::kHingedBarrels, {0, -0.03f, 0.125f});
  smith.Reticle();
  return smith.model;
}

}  // namespace content
