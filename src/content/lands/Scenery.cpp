/*
 * Sorts triangles into buckets by coat, ring around the stand and bearing, then makes each bucket
 * one mesh under the land's root. A table gives each coat its material and how finely it is cut.
 * `Add` runs as often as needed and also stores mirrored copies for the lake; `MoveInto` comes
 * after it, once the field texture is set, and empties the buckets.
 */
#include "content/lands/Scenery.h"

#include <glm/mat3x3.hpp>
#include <utility>

#include "platform/rendering/Renderer.h"
#include "platform/scene/SceneObject.h"

namespace content {
namespace {

constexpr int kReflectionRing = -1;
/// A first ring no wider than this is in view whichever way the hunter turns, and is only quartered.
constexpr float kUnderfoot = 30;
constexpr float kGrassDrawDistance = 34;
constexpr float kGrassSway = 0.13f;

struct CoatRow {
  Material material;
  /// Where one ring ends and the next begins.
  std::vector<float> rings;
  // Has to divide 360, because slices are keyed by whole degrees.
  int slices = 1;
  bool reflects = false;
  bool highQualityOnly = false;
};

const CoatRow& RowOf(Coat coat) {
  // Undoes the division in `Scenery::Light`: light of 1.2 is stored as 0.96, which fits a byte
  // colour, and 0.96 * 1.25 is 1.2 again.
  constexpr Color kBright{Vec3(Scenery::kHeadroom), 1};
  static const Material baked{.tint = kBright, .shading = Shading::Baked};
  static const Material blades{
      .tint = kBright, .shading = Shading::Baked, .twoSided = true, .sway = kGrassSway};
  static const Material water{
      .tint = kBright, .shading = Shading::Baked, .blend = Blend::Transparent, .order = -1};
  static const Material veil{
      .shading = Shading::Unlit, .blend = Blend::Transparent, .twoSided = true, .order = -2};
  static const Material radiance{
      .shading = Shading::Unlit, .blend = Blend::Additive, .twoSided = true, .order = -3};
  // In the order of `Coat`.
  static const CoatRow rows[] = {
      {.material = baked, .rings = {24}, .slices = 20, .reflects = true},
      {.material = baked, .rings = {110, 300}, .slices = 24, .reflects = true},
      {.material = baked, .slices = 18, .highQualityOnly = true},
      {.material = blades, .rings = {7, 56}, .slices = 18},
      {.material = blades, .rings = {7, 56}, .slices = 12, .highQualityOnly = true},
      {.material = water},
      {.material = {.shading = Shading::Unlit}, .slices = 12, .reflects = true},
      {.material = veil, .reflects = true},
      {.material = radiance, .reflects = true},
  };
  return rows[static_cast<int>(coat)];
}

}  // namespace

void Scenery::Add(Coat coat, std::span<const Vertex> triangles) {
  if (triangles.empty()) return;
  const CoatRow& row = RowOf(coat);
  const Vec2 spot = Flat(triangles.front().position);
  // Counts the borders at or within the distance: with 110 and 300, a spot at 110 is in ring 1 and
  // one at 400 in ring 2.
  const int ring =
      static_cast<int>(std::ranges::upper_bound(row.rings, glm::length(spot)) - row.rings.begin());

  const bool underfoot = ring == 0 && !row.rings.empty() && row.rings.front() < kUnderfoot;
  const float sliceWidth = 360.0f / (underfoot ? 4 : row.slices);
  // With slices of 18, bearing -100 rounds to -108 and is kept as 252. Adding 360 avoids negative
  // keys, so -180 and 180 share a slice.
  const auto slice = static_cast<int>(std::round(BearingOf(spot) / sliceWidth) * sliceWidth + 360) % 360;
  std::vector<Corner>& corners = slices_[{coat, ring, slice}];
  for (const Vertex& vertex : triangles) corners.emplace_back(vertex);

  if (!row.reflects) return;
  for (size_t i = 0; i < triangles.size(); i += 3) {
    if (!ShowsInLake(triangles[i].position)) continue;
    std::vector<Corner>& mirrored = slices_[{coat, kReflectionRing, 0}];
    // Negating the height reverses a triangle's winding, so two corners are swapped to restore it.
    for (const size_t corner : {i, i + 2, i + 1}) mirrored.emplace_back(triangles[corner]).position.y *= -1;
  }
}

bool Scenery::ShowsInLake(Vec3 point) const {
  constexpr float kMargin = 22;
  // From the hunter's eye, and from a camera well above it.
  return std::ranges::any_of(std::array{13.0f, 22.0f}, [&](float eyeHeight) {
    // Similar triangles give the place where the reflection meets the water at height 0: from an
    // eye 13 up, a point 13 high and 100 away shows at 50.
    return terrain->RoughShoreDistance(Flat(point) * (eyeHeight / (eyeHeight + std::max(point.y, 0.0f)))) <
           kMargin;
  });
}

void Scenery::MoveInto(SceneObject& root) {
  std::map<Coat, std::shared_ptr<Material>> materials;
  for (auto& [key, corners] : slices_) {
    const Coat coat = std::get<Coat>(key);
    const CoatRow& row = RowOf(coat);
    std::shared_ptr<Material>& material = materials[coat];
    if (!material) material = std::make_shared<Material>(row.material);
    if (coat == Coat::Field) material->mainTexture = fieldTexture;

    // A slice is built in its own frame, where a box fits it closely.
    SceneObject& slice = root.AddChild("Scenery");
    slice.SetLocalEuler({0, std::get<2>(key), 0});
    // The inverse of the slice's turn, so that the child's rotation brings the vertices back to
    // their places.
    const glm::mat3 intoSlice = Pose{.rotation = glm::conjugate(slice.LocalRotation())}.Matrix();
    Mesh mesh;
    mesh.vertices.reserve(corners.size());
    // Taking the list out of the map frees it as soon as its mesh is filled, before the next slice
    // begins.
    for (const Corner& corner : std::exchange(corners, {})) {
      mesh.vertices.push_back({intoSlice * corner.position, kUp, ToColor(corner.color), corner.uv});
    }
    auto& renderer = slice.Add<Renderer>(std::make_shared<const Mesh>(std::move(mesh)), material);
    renderer.highQualityOnly = row.highQualityOnly;
    if (coat == Coat::Grass || coat == Coat::ThickGrass) renderer.drawDistance = kGrassDrawDistance;
  }
  slices_.clear();
}

}  // namespace content
