// Scopes, sights and the mark that is seen in them.
#include "content/weapons/Gunsmith.h"

namespace content {
namespace {

constexpr Color kLens = Rgb(0x3f9fd0);
constexpr Color kReticleRed = Rgb(0xff2a1a);

}  // namespace

void Gunsmith::Scope(Vec3 center, float length, float bell, float base, Color shade) {
  constexpr float kTube = 0.014f, kEyepiece = 0.021f;
  const float back = -length / 2, front = length / 2;
  Within({center}, [&] {
    Turn(shade,
         {{kEyepiece - 0.003f, back + 0.004f},
          {kEyepiece - 0.002f, back},
          {kEyepiece, back + 0.002f},
          {kEyepiece, back + 0.055f},
          {kTube, back + 0.08f},
          {kTube, front - 0.11f},
          {bell, front - 0.06f},
          {bell, front},
          {bell - 0.003f, front},
          {bell - 0.003f, front - 0.008f}},
         {0, 0}, 14);
    // The two lenses begin or end exactly where the tube's profile does, so that no gap shows at
    // the rim.
    Turn(kLens, {{0, back + 0.001f}, {0.01f, back + 0.002f}, {kEyepiece - 0.003f, back + 0.004f}}, {0, 0},
         14);
    Turn(kLens, {{bell - 0.003f, front - 0.008f}, {0, front - 0.003f}}, {0, 0}, 14);
    const auto band = [&](Color tint, float radius, float z, float width) {
      Turn(tint, {{0, z}, {radius, z}, {radius, z + width}, {0, z + width}}, {0, 0}, 14);
    };
    band(kGunmetal, kEyepiece + 0.0015f, back + 0.036f, 0.016f);
    band(kBrass, bell + 0.0006f, front - 0.022f, 0.004f);

    for (const float z : {back + 0.09f, front - 0.135f}) {
      band(kGunmetal, kTube + 0.004f, z, 0.016f);
      color = kGunmetal;
      // `base` is given outside this frame, hence the drop. The foot overlaps both the tube and
      // the surface by 0.002: a drop of 0.04 makes it 0.03 high, from -0.042 to -0.012.
      const float drop = center.y - base;
      Box({0, -(drop + kTube) / 2, z + 0.008f}, {0.022f, drop - kTube + 0.004f, 0.016f}, 0.002f);
    }
    for (const Vec3 axis : {kUp, kRight, -kRight}) {
      color = shade;
      Lathe({{0.013f, 0}, {0.012f, 0.02f}, {0, 0.02f}}, 10, {0, 0, -0.015f}, axis);
      color = kGunmetal;
      Lathe({{0, 0.02f}, {0.0105f, 0.02f}, {0.0105f, 0.029f}, {0.008f, 0.031f}, {0, 0.031f}}, 10,
            {0, 0, -0.015f}, axis);
    }
  });
  model.sight = center;
  // `SetPoses` puts the sight this far ahead of the eye for aiming, which leaves the eye 0.07
  // behind the eyepiece.
  model.eyeRelief = length / 2 + 0.07f;
}

void Gunsmith::TubeSight(Vec3 center, float base, Color shade) {
  Within({center}, [&] {
    // It flares toward the front, so that from the eye only a thin rim is seen of its inside.
    Turn(shade,
         {{0.019f, -0.035f},
          {0.022f, -0.035f},
          {0.0225f, -0.018f},
          {0.0225f, 0.01f},
          {0.029f, 0.026f},
          {0.029f, 0.04f},
          {0.0265f, 0.04f},
          {0.019f, -0.035f}},
         {0, 0}, 20);
    Turn(kBlaze, {{0.0228f, -0.02f}, {0.0228f, -0.016f}}, {0, 0}, 20);
    color = kGunmetal;
    for (const Vec3 axis : {kUp, kRight})
      Lathe({{0.007f, 0.0225f}, {0.007f, 0.03f}, {0, 0.03f}}, 8, kZero, axis);
    const float drop = center.y - base;
    Box({0, -(drop + 0.0225f) / 2, -0.004f}, {0.018f, drop - 0.0225f + 0.002f, 0.04f}, 0.003f);
  });
  model.sight = center;
  model.eyeRelief = 0.21f;
}

void Gunsmith::ReflexSight(Vec3 center, float base) {
  Within({center}, [&] {
    const float drop = center.y - base;
    color = kPolymer;
    Box({0, -0.023f, -0.006f}, {0.034f, 0.009f, 0.04f}, 0.003f);
    color = kGunmetal;
    Box({0, -(drop + 0.025f) / 2, -0.006f}, {0.02f, drop - 0.025f, 0.034f}, 0.002f);
    color = kPolymer;
    std::vector<Section> hood;
    for (const Vec2 corner : {Vec2{-0.017f, -0.02f},
                              {-0.023f, -0.012f},
                              {-0.023f, 0.01f},
                              {-0.014f, 0.019f},
                              {0.014f, 0.019f},
                              {0.023f, 0.01f},
                              {0.023f, -0.012f},
                              {0.017f, -0.02f}}) {
      hood.push_back({{corner, 0}, {0.007f, 0.0016f}});
    }
    // Both ends of the hood are at y = -0.02, under the plinth's top at -0.0185, so they are
    // buried in it.
    Loft(hood, {.outline = ChamferedSquare(0.3f), .across = kForward});
    color = kBlaze;
    Box({0, -0.023f, -0.026f}, {0.006f, 0.002f, 0.002f});
  });
  // The eye relief stays what it was, and both the aiming pose and the reticle's size depend on
  // it.
  model.sight = center;
}

void Gunsmith::RingSight(Vec3 center, float radius, float base) {
  Within({center}, [&] {
    const float outer = radius * 1.13f;
    Turn(kPolymer,
         {{radius, -0.004f}, {outer, -0.004f}, {outer, 0.004f}, {radius, 0.004f}, {radius, -0.004f}}, {0, 0},
         20);
    Turn(kBlaze, {{radius, -0.0045f}, {radius * 1.04f, -0.0045f}}, {0, 0}, 20);
    color = kPolymer;
    // The post is needed just when the surface lies below the ring. With a radius of 0.01 and the
    // center at 0.06, the lower edge is at 0.0487: a base of 0.04 gets a post, one of 0.05 does
    // not.
    if (base < center.y - outer) Tube({{0, base - center.y, 0}, {0, -outer, 0}}, 0.007f, 0.003f);
  });
  model.sight = center;
}

// Fit the sight first, since place and scale are read from the model here. At an eye relief of
// 0.21 the dot's radius comes to about 0.0007.
void Gunsmith::Reticle() {
  // Sized by the eye's distance, so that it looks alike on every weapon.
  Within({model.sight, kNoRotation, Vec3(model.eyeRelief)}, [&] {
    variation = 0;
    color = kReticleRed;
    Turn(color, {{0, 0}, {0.0034f, 0}}, {0, 0}, 10);
    // No bar at 0 degrees, so the view above the dot stays open.
    for (const float angle : {90.0f, 180.0f, 270.0f}) {
      Within({kZero, AngleAxis(angle, kForward)}, [&] {
        Sheet({{0, 0.014f, 0},
               {0.0017f, 0.02f, 0},
               {0.0017f, 0.042f, 0},
               {-0.0017f, 0.042f, 0},
               {-0.0017f, 0.02f, 0}});
      });
    }
  });
  // `AddParts` knows the reticle by this name and gives it the unlit material.
  Finish(part::kReticle, model.sight);
}

}  // namespace content
