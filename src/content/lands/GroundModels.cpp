/*
 * Builds the meshes of rocks, logs, termite mounds, cabins and huts from simple solids. Colour,
 * variation and paint are settings of the builder, so each must be set before the solids that it
 * is meant for. The finished mesh is moved out into the part of the model that is tinted, plain or
 * glowing. Rocks, logs and mounds are darkened towards the ground first, once all their solids are
 * in place.
 */
#include "content/kit/MeshBuilder.h"
#include "content/lands/PropModels.h"

namespace content {
namespace {

/// Darkens what is near the ground, where little of the sky reaches.
Mesh Seated(MeshBuilder& builder, float height) {
  // With a height of 0.7, a vertex at 0.35 is shaded by 0.85.
  for (Vertex& vertex : builder.Data().vertices) {
    vertex.color = Shade(vertex.color, Lerp(0.7f, 1.0f, vertex.position.y / height));
  }
  // This empties the builder, so it has to be the last step.
  return std::move(builder.Data());
}

}  // namespace

PropModel MakeRock(Detail detail, Rng& rng) {
  MeshBuilder stone(rng.Next());
  stone.color = Shade(kWhite, 0.94f);
  stone.variation = 0.06f;
  const auto boulder = [&](Vec3 center, float size) {
    const Quat tilt =
        FromEuler({rng.Range(-18.0f, 18.0f), rng.Range(0.0f, 360.0f), rng.Range(-18.0f, 18.0f)});
    stone.Within({center, tilt}, [&] {
      // Only the main boulder, whose size is exactly 1, gets the finer surface.
      const bool fine = detail == Detail::Near && size == 1;
      stone.Blob(kZero, Vec3(1.15f, 0.9f, 0.92f) * size, fine, fine ? 0.13f : 0.2f);
    });
  };
  // The main boulder draws its tilt first, so equal generators give it the same tilt at either
  // detail. The near model draws more numbers after that.
  boulder(kUp * 0.2f, 1);
  if (detail == Detail::Near) {
    boulder({0.85f, 0.05f, 0.4f}, 0.48f);
    boulder({-0.5f, 0, -0.95f}, 0.3f);
  }
  return {.tinted = Seated(stone, 0.7f)};
}

PropModel MakeLog(Detail detail, Rng& rng) {
  constexpr Color kHeartwood = Rgb(0xdcb47c);
  MeshBuilder wood(rng.Next());
  wood.color = Rgb(0x96704c);
  wood.variation = 0.1f;
  wood.paint = [=](const MeshBuilder::Face& face) {
    // The log lies along X, so faces that look along X are its sawn ends.
    return std::abs(face.normal.x) > 0.9f ? kHeartwood : face.color;
  };
  wood.Tube({{-2.3f, 0.3f, 0}, {0, 0.26f, 0.08f}, {2.3f, 0.24f, 0}}, 0.46f, 0.34f,
            detail == Detail::Near ? 8 : 5);
  // Cleared before the side branch, some of whose faces could also look along X and would turn to
  // heartwood.
  wood.paint = {};
  wood.Tube({{0.7f, 0.4f, 0}, {1.1f, 1.05f, 0.3f}}, 0.13f, 0.07f, 4);
  return {.plain = Seated(wood, 0.5f)};
}

PropModel MakeTermiteMound(Detail detail, Rng& rng) {
  MeshBuilder clay(rng.Next());
  clay.color = Rgb(0xc47a48);
  clay.variation = 0.07f;
  const int sides = detail == Detail::Near ? 7 : 5;
  // Pairs of radius and height, from below the ground up to a closed tip.
  const std::vector<Vec2> spire{{1.05f, -0.3f}, {0.58f, 0.9f}, {0.42f, 1.9f}, {0.2f, 3}, {0, 3.2f}};
  clay.Lathe(spire, sides);
  clay.Within({{0.5f, 0, 0.2f}, kNoRotation, Vec3(rng.Range(0.5f, 0.7f))}, [&] { clay.Lathe(spire, sides); });
  return {.plain = Seated(clay, 1)};
}

PropModel MakeCabin(Detail, Rng& rng) {
  // The panes need a builder of their own because they are handed back as the glowing part.
  MeshBuilder windows;
  windows.color = Rgb(0xffc058);
  MeshBuilder house(rng.Next());
  house.variation = 0.04f;
  house.color = Rgb(0xa8452f);
  house.Extrude({{-3.6f, -2}, {3.6f, -2}, {3.6f, 3.8f}, {0, 6.6f}, {-3.6f, 3.8f}}, 10);
  house.color = Rgb(0x4f4a52);
  house.Extrude({{-4.6f, 3}, {0, 6.6f}, {4.6f, 3}, {4.6f, 3.5f}, {0, 7.2f}, {-4.6f, 3.5f}}, 11.4f);
  house.color = Rgb(0x8d8884);
  house.Box({2.8f, 7, 0.8f}, {1.1f, 2.6f, 1.1f});
  for (const float x : {-3.1f, 0.0f, 3.1f}) {
    const bool door = x == 0;
    const Vec3 opening = door ? Vec3(1.3f, 2.8f, 7.4f) : Vec3(1.3f, 1.2f, 7.4f);
    const Vec3 center{x, door ? 1.2f : 1.9f, 0};
    house.color = Rgb(0xf2ead8);
    // The walls are 7.2 apart. The frame, 7.3 deep, stands out 0.05 on both sides and the opening,
    // 7.4 deep, 0.1, so the opening shows in front of its frame.
    house.Box(center, opening + Vec3(0.45f, 0.45f, -0.1f));
    house.color = Rgb(0x4a3020);
    (door ? house : windows).Box(center, opening);
  }
  return {.plain = std::move(house.Data()), .glowing = std::move(windows.Data())};
}

PropModel MakeHut(Detail, Rng& rng) {
  MeshBuilder hut(rng.Next());
  hut.variation = 0.06f;
  hut.color = Rgb(0xb8754a);
  hut.Lathe({{3, -2}, {3, 3}}, 10);
  hut.color = Rgb(0xd9b871);
  hut.Lathe({{0, 3}, {4.2f, 2.6f}, {2.4f, 4.7f}, {2.6f, 4.7f}, {0, 7}}, 10);
  hut.color = Rgb(0x382418);
  // Slightly deeper than the wall is wide (6.1 against 6), so the dark doorway shows on both
  // sides.
  hut.Box({0, 1, 0}, {1.3f, 2.6f, 6.1f});
  return {.plain = std::move(hut.Data())};
}

}  // namespace content
