/*
 * Collects a tree in two meshes, one for wood and snow and one for leaves, and hands both over at
 * the end. The detail given at the start sets how many sides, bends and triangles a part gets.
 * Light and shade are baked into the vertex colours as each part is added.
 */
#include "content/lands/TreeShop.h"

#include "content/lands/Noise.h"

namespace content {
namespace {

constexpr Color kSnow = Rgb(0xf4f8ff);
constexpr Color kSnowInShade = Rgb(0x9cb4d0);

/// Shade is cool and sunlit leaves are warm, whatever their own colour.
Color LeafShade(float exposure) {
  return Lerp(Color(0.48f, 0.54f, 0.62f, 1), Color(1.15f, 1.12f, 0.95f, 1), exposure);
}

void AddGraded(Mesh& mesh, const std::array<Vec3, 3>& corners, const std::array<Color, 3>& colors) {
  mesh.AddTriangle(corners[0], corners[1], corners[2], kWhite);
  // AddTriangle has just appended three vertices, so these are the last three, in corner order.
  for (int i = 0; i < 3; ++i) mesh.vertices.end()[i - 3].color = colors[i];
}

}  // namespace

// Members are initialised in the order they are declared, so the wood takes the first random draw
// and the leaves the second. The generator is kept by reference and must outlive the shop.
TreeShop::TreeShop(Detail detail, Rng& rng, Color bark)
    : wood(rng.Next()), detail_(detail), rng_(rng), leaves_(rng.Next()) {
  wood.color = bark;
  wood.variation = 0.08f;
  leaves_.variation = 0.06f;
  leaves_.color = Shade(kWhite, 0.94f);
}

void TreeShop::Limb(const std::vector<Vec3>& path, float startRadius, float endRadius) {
  // The thinnest start radius that is still drawn; Near keeps everything.
  if (startRadius < Choose(0.0f, 0.17f, 0.27f, 0.5f)) return;
  // From Far on, a limb runs straight from its first point to its last. A path needs at least two
  // points, since the taper below divides by their number less one.
  const std::vector<Vec3> bends = detail_ <= Detail::Middle ? path : std::vector{path.front(), path.back()};
  std::vector<Section> sections;
  for (size_t i = 0; i < bends.size(); ++i) {
    sections.push_back(
        {bends[i], Vec2(Lerp(startRadius, endRadius, static_cast<float>(i) / (bends.size() - 1)))});
  }
  wood.Loft(sections, {.outline = Circle(Choose(6, 4, 3, 3)), .capped = false});
}

void TreeShop::Clump(Vec3 center, Vec3 radii) {
  // Remembers where this clump starts, so that earlier ones are not shaded again.
  const size_t first = leaves_.Data().vertices.size();
  const bool fine = detail_ == Detail::Near;
  const Quat tumble = FromEuler({rng_.Range(0.0f, 90.0f), rng_.Range(0.0f, 90.0f), 0});
  leaves_.Within({center, kNoRotation, radii}, [&] {
    // The tumble is inside the stretch, so clumps differ in their facets while their radii stay
    // upright. Coarse blobs are a little larger, to make up for what flat facets cut off.
    leaves_.Within({.rotation = tumble}, [&] { leaves_.Blob(kZero, Vec3(fine ? 1 : 1.12f), fine, 0.17f); });
  });
  const float mood = rng_.Range(-0.1f, 0.1f);
  for (size_t i = first; i < leaves_.Data().vertices.size(); ++i) {
    Vertex& vertex = leaves_.Data().vertices[i];
    // Before the mood, exposure is about 0.13 at the bottom, 0.58 in the middle and 1.03 on top.
    vertex.color *= LeafShade(0.58f + mood + 0.45f * (vertex.position.y - center.y) / radii.y);
  }
}

void TreeShop::Skirt(float base, float tip, float radius, int points, float snow) {
  // Every other corner is a notch between two branches.
  const int corners = 2 * points;
  const float start = rng_.Range(0.0f, 360.0f);
  std::vector<Vec3> rim;
  std::vector<Color> shades;
  for (int i = 0; i < corners; ++i) {
    const bool notch = i % 2 == 1;
    const float height = base + (tip - base) * (notch ? 0.2f : rng_.Range(-0.07f, 0.05f));
    rim.push_back(
        Around(start + 360.0f * i / corners, radius * (notch ? Choose(0.62f, 0.62f, 0.7f, 0.8f) : 1), 0) +
        kUp * height);
    shades.push_back(LeafShade(notch ? 0.45f : rng_.Range(0.8f, 1.0f)));
  }

  const Vec3 apex = kUp * tip;
  for (int i = 0; i < corners; ++i) {
    const int next = (i + 1) % corners;
    AddGraded(leaves_.Data(), {apex, rim[i], rim[next]}, {LeafShade(0.2f), shades[i], shades[next]});
    if (detail_ == Detail::Near) {
      // The underside, in the darkest shade. Its corners run the other way round so that it faces
      // down.
      leaves_.Data().AddTriangle(kUp * Lerp(base, tip, 0.25f), rim[next], rim[i], LeafShade(0));
    }
    if (snow <= 0) continue;
    // Holds the snow clear of the leaves, which would otherwise lie in nearly the same plane and
    // flicker through.
    const Vec3 lift = kUp * (0.06f * (tip - base));
    // It slides farther down some branches than others.
    const auto edge = [&](int corner) {
      // At 0.84, snow reaches 0.88 of the way to most corners but 0.69 to every third.
      return Lerp(apex, rim[corner], snow * (corner % 3 == 1 ? 0.82f : 1.05f)) + lift;
    };
    AddGraded(wood.Data(), {apex + lift, edge(i), edge(next)}, {kSnowInShade, kSnow, kSnow});
  }
}

// Moves the meshes out, so this must be the last call on a shop.
PropModel TreeShop::Finish() { return {std::move(wood.Data()), std::move(leaves_.Data())}; }

// Varies the bearing by 8 degrees, the reach by 12% and the height by 6%, so two calls with the
// same values give different points.
Vec3 TreeShop::Around(float bearing, float reach, float height) {
  const Vec2 out = Compass(bearing + rng_.Range(-8.0f, 8.0f)) * (reach * rng_.Range(0.88f, 1.12f));
  return {out.x, height * rng_.Range(0.94f, 1.06f), out.y};
}

}  // namespace content
