/*
 * Draws weapon parts from a few dimensions, with x to the right, y up and z toward the muzzle. The
 * drawing methods add to one mesh in progress, and Finish closes it as a named part of `model`.
 * Some also leave facts in `model`: Barrel and MuzzleBrake move the muzzle, and the grips place
 * the hands. Order therefore matters: the barrel before its brake, and a part's shapes before its
 * Finish.
 */
#include "content/weapons/Gunsmith.h"

namespace content {
namespace {

constexpr Color kBore = Rgb(0x0c0d10);
constexpr Vec3 kRightElbow{0.2f, -0.27f, -0.3f};

}  // namespace

void Gunsmith::Finish(std::string name, Vec3 pivot) {
  // The vertices become relative to the pivot, so the part turns about it: with a pivot at z 0.21,
  // a vertex at 0.03 is stored at -0.18.
  for (Vertex& vertex : Data().vertices) vertex.position -= pivot;
  model.parts.push_back({std::move(name), Build(), pivot});
}

void Gunsmith::In(Color shade, const std::function<void()>& draw) {
  Within({}, [&] {
    color = shade;
    draw();
  });
}

void Gunsmith::Body(const std::vector<Cut>& cuts, float chamfer) {
  std::vector<Section> sections;
  for (const Cut& cut : cuts) {
    // A section wants a centre and half sizes: a top of 0.022 and a bottom of -0.02 give a centre
    // of 0.001 and a half height of 0.021.
    sections.push_back(
        {{0, (cut.top + cut.bottom) / 2, cut.z}, {cut.halfWidth, (cut.top - cut.bottom) / 2}, cut.color});
  }
  In(color, [&] { Loft(sections, {.outline = ChamferedSquare(chamfer), .axis = kForward}); });
}

// The profile's points are radius and z, with z measured in the current frame and not from a start
// of its own.
void Gunsmith::Turn(Color shade, const std::vector<Vec2>& profile, Vec2 at, int sides) {
  In(shade, [&] { Lathe(profile, sides, {at, 0}, kForward); });
}

void Gunsmith::Barrel(float from, float to, float breechRadius, float muzzleRadius, Vec2 at) {
  // The steel stops at the rim of the bore, and a dark cone that goes 0.01 back from there makes
  // it look hollow.
  const float bore = muzzleRadius * 0.6f;
  Turn(kBlued,
       {{0, from},
        {breechRadius, from},
        {breechRadius, Lerp(from, to, 0.12f)},
        {muzzleRadius, to - 0.003f},
        {muzzleRadius * 0.85f, to},
        {bore, to}},
       at);
  Turn(kBore, {{bore, to}, {0, to - 0.01f}}, at);
  // The last barrel drawn decides the muzzle, so a weapon with several has to set it afterwards.
  model.muzzle = {at, to};
}

void Gunsmith::MuzzleBrake(float length, float radius) {
  // Starts 0.005 behind the muzzle to overlap the barrel. The brake is drawn on the axis x = y =
  // 0, so it fits only a barrel that lies there.
  const float from = model.muzzle.z - 0.005f, to = from + length, bore = radius * 0.5f;
  Turn(kGunmetal,
       {{0, from}, {radius, from + 0.008f}, {radius, to - 0.005f}, {radius * 0.8f, to}, {bore, to}}, {0, 0},
       8);
  Turn(kBore, {{bore, to}, {0, to - 0.01f}}, {0, 0}, 8);
  Vents(from + 0.012f, to - 0.008f, 3, 0, radius * 0.98f, radius * 0.9f);
  model.muzzle.z = to;
}

void Gunsmith::Rail(float from, float to, float y) {
  constexpr float kPitch = 0.016f;
  In(kBlued, [&] {
    Box({0, y + 0.002f, (from + to) / 2}, {0.016f, 0.006f, to - from});
    // Teeth sit at the middle of each 0.016 step: from 0.145 to 0.36 there are 13, the last at
    // 0.345. One centred just short of the end can stick out by up to 0.0045.
    for (float z = from + kPitch / 2; z < to; z += kPitch) Box({0, y + 0.006f, z}, {0.021f, 0.004f, 0.009f});
  });
}

void Gunsmith::Vents(float from, float to, int count, float y, float halfWidth, float height) {
  const float pitch = (to - from) / count;
  In(kBore, [&] {
    for (int i = 0; i < count; ++i) {
      // Nothing is cut out: a slot is a dark box right through the part, 0.0005 proud on each side
      // if `halfWidth` is the part's own. Five from 0.16 to 0.35 have a pitch of 0.038 and are
      // 0.0236 long.
      Box({0, y, from + pitch * (i + 0.5f)}, {halfWidth * 2 + 0.001f, height, pitch * 0.62f});
    }
  });
}

// `y` is the underside of the receiver; guard and trigger start 0.004 above it, so that they are
// rooted inside.
void Gunsmith::Trigger(float y) {
  In(kBlued, [&] {
    std::vector<Section> guard;
    for (const Vec3 point : Spline({{0, y + 0.004f, -0.03f},
                                    {0, y - 0.025f, -0.02f},
                                    {0, y - 0.03f, 0.015f},
                                    {0, y - 0.018f, 0.038f},
                                    {0, y + 0.004f, 0.042f}},
                                   2)) {
      guard.push_back({point, {0.006f, 0.002f}});
    }
    Loft(guard, {.outline = ChamferedSquare(0.3f)});
    color = kSteel;
    Tube({{0, y + 0.004f, 0}, {0, y - 0.012f, -0.002f}, {0, y - 0.022f, 0.006f}}, 0.004f, 0.002f, 4);
  });
}

void Gunsmith::PistolGrip(float y) {
  Loft({{{0, y + 0.01f, -0.045f}, {0.014f, 0.026f}},
        {{0, y - 0.022f, -0.05f}, {0.015f, 0.02f}},
        {{0, y - 0.06f, -0.064f}, {0.017f, 0.024f}},
        {{0, y - 0.1f, -0.08f}, {0.016f, 0.023f}},
        {{0, y - 0.106f, -0.08f}, {0.017f, 0.027f}}},
       {.outline = ChamferedSquare(0.55f), .axis = -kUp});
  // The tilt of 18 degrees follows the grip, which goes back 0.035 over a drop of 0.11, and the
  // radii are those of its section at y - 0.06.
  model.rightHand = {{0, y - 0.055f, -0.062f}, FromEuler({18, 0, 0}), {0.017f, 0.024f}, kRightElbow};
}

void Gunsmith::HoldByWrist(Vec3 center) {
  model.rightHand = {center, FromEuler({48, 0, 0}), {0.019f, 0.026f}, kRightElbow};
}

void Gunsmith::HoldByForeEnd(Vec3 center, Vec2 radius) {
  // The hand's own Y axis now lies along the weapon, which leaves its X axis upright. That is why
  // the radii, given as half width and half height, are swapped.
  model.leftHand = {center,
                    LookRotation(kRight, kForward),
                    {radius.y, radius.x},
                    center + Vec3{-0.19f, -0.26f, -0.32f},
                    {0.024f, -0.046f, 0.036f}};
}

void Gunsmith::ForeGrip(Vec3 top) {
  Lathe({{0, -0.105f}, {0.019f, -0.105f}, {0.016f, -0.09f}, {0.017f, -0.03f}, {0.013f, -0.015f}, {0.018f, 0}},
        8, top);
  const Vec3 center = top - kUp * 0.06f;
  model.leftHand = {center, FromEuler({0, 20, 0}), {0.017f, 0.017f}, center + Vec3{-0.24f, -0.18f, -0.3f}};
}

void Gunsmith::Bipod(Vec3 hinge, float length) {
  In(kBlued, [&] {
    Box(hinge, {0.046f, 0.018f, 0.024f}, 0.004f);
    Mirrored([&](int) {
      // The legs lie folded along the barrel: `length` runs forward, with a drop of only 0.012.
      const Vec3 top = hinge + kRight * 0.016f, foot = top + Vec3{0.008f, -0.012f, length};
      color = kGunmetal;
      Tube({top, foot}, 0.0065f, 0.0045f);
      color = kRubber;
      Blob(foot, {0.008f, 0.008f, 0.012f}, 0);
    });
  });
}

void Gunsmith::Bolt(float z) {
  Turn(kSteel,
       {{0, z - 0.03f}, {0.008f, z - 0.028f}, {0.0115f, z - 0.01f}, {0.0115f, z + 0.11f}, {0, z + 0.11f}},
       {0, 0.004f}, 8);
  In(kSteel, [&] {
    Tube({{0, 0.004f, z}, {0.03f, 0, z - 0.002f}, {0.048f, -0.016f, z - 0.01f}}, 0.005f, 0.004f);
    color = kRubber;
    Blob({0.052f, -0.02f, z - 0.012f}, Vec3(0.011f));
  });
  // The pivot is on the axis of the turned body, so the handle swings round it. The body must be
  // finished before Bolt is called, or it would end up in this part.
  Finish(part::kBolt, {0, 0.004f, z});
}

void Gunsmith::Magazine(Vec3 top, float depth, float length, float curve, Color shade) {
  std::vector<Section> sections;
  const auto cut = [&](float along, float swell, Color from) {
    // The curve grows with the square: for a depth of 0.14 and a curve of 0.035, the middle is
    // 0.07 down and 0.00875 forward, the end 0.035 forward.
    sections.push_back(
        {top + Vec3{0, -depth * along, curve * along * along}, {0.012f + swell, length / 2 + swell}, from});
  };
  for (int rib = 0; rib < 4; ++rib) cut(rib * 0.23f, 0, Shade(shade, rib % 2 ? 1.15f : 1));
  cut(0.9f, 0, kRubber);
  // The jump in size within 0.01 of the depth makes the edge of the base plate.
  cut(0.91f, 0.002f, kRubber);
  cut(1, 0.002f, kRubber);
  In(shade, [&] { Loft(sections, {.outline = ChamferedSquare(0.25f), .axis = -kUp}); });
  Finish(part::kMagazine, top);
}

WeaponModel Gunsmith::FinishFed(const Feed& feed) {
  // Closes what the caller has drawn so far, so that the bolt and the magazine become parts of
  // their own.
  Finish(part::kBody);
  if (feed.bolt) Bolt(*feed.bolt);
  Magazine(feed.magazineTop, feed.depth, feed.length, feed.curve, feed.shade);
  if (feed.reticle) Reticle();
  return model;
}

void Gunsmith::Cartridge(Vec3 base, float length) {
  // The profile is written for a length of 1 and scaled, thickness included: at 0.075 the base has
  // a radius of about 0.0064.
  Within({base, kNoRotation, Vec3(length)}, [&] {
    Turn(kBrass, {{0, 0}, {0.085f, 0}, {0.08f, 0.56f}, {0.055f, 0.63f}, {0.055f, 0.72f}}, {0, 0}, 6);
    Turn(kCopper, {{0.055f, 0.72f}, {0.04f, 0.88f}, {0, 1}}, {0, 0}, 6);
  });
}

void Gunsmith::Shell(Vec3 base) {
  Within({base}, [&] {
    Turn(kBrass, {{0, 0}, {0.0115f, 0}, {0.0105f, 0.003f}, {0.0105f, 0.015f}}, {0, 0}, 8);
    Turn(Rgb(0xd8362a), {{0.01f, 0.015f}, {0.01f, 0.062f}, {0, 0.06f}}, {0, 0}, 8);
  });
}

void Gunsmith::Arrow(Vec3 tip, float length) {
  Within({tip}, [&] {
    Turn(Rgb(0x4a4f57), {{0.004f, -length}, {0.004f, -0.04f}}, {0, 0}, 6);
    Turn(kBlaze, {{0, -length - 0.01f}, {0.005f, -length - 0.008f}, {0.0045f, -length + 0.01f}}, {0, 0}, 6);
    Turn(kSteel, {{0.0045f, -0.055f}, {0.0045f, -0.02f}, {0, 0}}, {0, 0}, 6);
    for (int vane = 0; vane < 3; ++vane) {
      // The vanes stand at 180, 300 and 60 degrees, so the first, which is the pale one, points
      // down.
      Within({kZero, AngleAxis(120.0f * vane + 180, kForward)}, [&] {
        color = kSteel;
        Sheet({{0, 0, 0}, {0, 0.015f, -0.048f}, {0, 0, -0.04f}});
        color = vane == 0 ? Rgb(0xf4f0e4) : kBlaze;
        // These points are measured from the tail, so the feathers keep their size whatever the
        // arrow's length.
        Sheet({{0, 0.003f, 0.11f - length},
               {0, 0.016f, 0.05f - length},
               {0, 0.018f, 0.02f - length},
               {0, 0.003f, 0.025f - length}});
      });
    }
  });
}

}  // namespace content
