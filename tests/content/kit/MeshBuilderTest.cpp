/*
 * Checks built meshes by numbers that can be worked out by hand. Each solid is drawn into a fresh
 * builder and its signed volume compared with the expected one, which a missing or inverted face
 * would change. A second test draws one triangle inside a placed block and one after it, to see
 * that placement, bones and paint apply inside and are undone on leaving.
 */
#include "content/kit/MeshBuilder.h"

#include <gtest/gtest.h>

namespace content {
namespace {

/// Right only for a surface that is closed and faces outward everywhere. It is measured from a point well
/// outside, so that no missing or flipped face can go unnoticed.
float Volume(const Mesh& mesh) {
  const Vec3 from{7, -5, 3};
  float volume = 0;
  for (size_t i = 0; i < mesh.vertices.size(); i += 3) {
    const Vec3 a = mesh.vertices[i].position, b = mesh.vertices[i + 1].position,
               c = mesh.vertices[i + 2].position;
    // Each triangle spans a tetrahedron with `from`, counted positive where the face points away
    // from that point and negative where it points towards it. Over a closed surface the space
    // outside cancels.
    volume += glm::dot(a - from, glm::cross(b - a, c - a)) / 6;
  }
  return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutward) {
  // The L has an area of 3, a 2 by 2 square without one unit corner, so a depth of 2 gives 6.
  const Outline clockwiseL{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
  const struct {
    const char* name;
    std::function<void(MeshBuilder&)> draw;
    float volume;
  } cases[] = {
      {"box",
       [](auto& b) {
         b.Box({1, 2, 3}, {1, 2, 3});
       },
       6},
      {"bevelled box",
       [](auto& b) {
         // Each of the 12 edges loses 0.1 * 0.1 / 2 * 2 = 0.01, and the corners, where the cuts
         // overlap, give a little back.
         b.Box(kZero, {2, 2, 2}, 0.1f);
       },
       7.89f},
      {"cylinder along x",
       [](auto& b) {
         // With 4 sides the round is a square of area 2, not a circle.
         b.Cylinder(kZero, {2, 0, 0}, 1, 4);
       },
       4},
      {"hanging cone",
       [](auto& b) {
         b.Cone(kZero, {0, -3, 0}, 1, 4);
       },
       2},
      {"bored lathe",
       [](auto& b) {
         b.Lathe({{1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 0}}, 4);
       },
       6},
      {"blob", [](auto& b) { b.Blob(kUp, Vec3(1), 0); }, 2.536f},
      {"concave extrusion", [&](auto& b) { b.Extrude(clockwiseL, 2); }, 6},
      {"loft against its axis",
       [&](auto& b) {
         // Shifting the far end by 1 only slants the solid, so its volume stays 3 * 2.
         b.Loft({{kZero, {1, 1}}, {{0, 1, -2}, {1, 1}}}, {.outline = clockwiseL, .axis = kForward});
       },
       6},
      {"mirrored pair", [](auto& b) { b.Mirrored([&](int) {
                                        // If the mirrored copy kept its winding it would count as
                                        // -1, and the pair would give 0 instead of 2.
                                        b.Box({2, 0, 0}, Vec3(1));
                                      }); }, 2},
  };
  for (const auto& solid : cases) {
    MeshBuilder builder;
    solid.draw(builder);
    EXPECT_NEAR(Volume(*builder.Build()), solid.volume, 0.01f) << solid.name;
  }
}

TEST(MeshBuilder, PaintSeesPlacedFacesAndTheBrushComesBack) {
  MeshBuilder builder;
  builder.Within({.position = {0, 10, 0}}, [&] {
    builder.bones = {3};
    // The triangle's own centre is at about 0.33, and only its placement lifts it above 5.
    builder.paint = [](const MeshBuilder::Face& face) { return face.center.y > 5 ? kBlack : face.color; };
    builder.Triangle(kZero, kRight, kUp);
  });
  // Its centre is at about 33, so it would turn black if the paint outlived the block.
  builder.Triangle(kZero, kRight, kUp * 100.0f);

  const auto mesh = builder.Build();
  EXPECT_EQ(mesh->vertices[0].color, kBlack);
  EXPECT_EQ(mesh->vertices[0].bones[0], 3);
  EXPECT_EQ(mesh->vertices[3].color, kWhite);
  EXPECT_EQ(mesh->vertices[3].bones[0], 0);
  EXPECT_EQ(mesh->vertices[3].position, kZero);
}

}  // namespace
}  // namespace content
