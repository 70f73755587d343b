#include "content/lands/Scenery.h"

#include "platform/rendering/Renderer.h"
#include "platform/scene/SceneObject.h"

namespace content {
namespace {

constexpr int kReflectionRing = -1;
constexpr float kGrassDrawDistance = 34;
constexpr float kGrassSway = 0.13f;

struct CoatRow {
  Material material;
  /// Where one ring ends and the next begins.
  std::vector<float> rings;
  int slices = 1;
  bool reflects = false;
  bool highQualityOnly = false;
  bool grass = false;
};

const CoatRow& RowOf(Coat coat) {
  constexpr Color kBright{Vec3(Scenery::kHeadroom), 1};
  static const Material baked{.tint = kBright, .shading = Shading::Baked};
  static const Material blades{
      .tint = kBright, .shading = Shading::Baked, .twoSided = true, .sway = kGrassSway};
  static const CoatRow rows[] = {
      {baked, {24}, 16, true},
      {baked, {110, 300}, 24, true},
      {baked, {}, 12, true, true},
      {blades, {7, 56}, 12, false, false, true},
      {blades, {7, 56}, 8, false, true, true},
      {{.tint = kBright, .shading = Shading::Baked, .blend = Blend::Transparent, .order = -1}},
      {{.shading = Shading::Unlit}, {}, 12, true},
      {{.shading = Shading::Unlit, .blend = Blend::Transparent, .twoSided = true, .order = -2}, {}, 1, true},
      {{.shading = Shading::Unlit, .blend = Blend::Additive, .twoSided = true, .order = -3}, {}, 1, true},
  };
  return rows[static_cast<int>(coat)];
}

}  // namespace

void Scenery::Add(Coat coat, std::span<const Vertex> triangles) {
  if (triangles.empty()) return;
  const CoatRow& row = RowOf(coat);
  const Vec2 spot = Flat(triangles.front().position);
  const int ring =
      static_cast<int>(std::ranges::upper_bound(row.rings, glm::length(spot)) - row.rings.begin());
  // The ring under the hunter's feet is in view whichever way he turns.
  const int slices =
      ring == 0 && !row.rings.empty() && row.rings.front() < 30 ? std::min(row.slices, 4) : row.slices;
  const int slice = static_cast<int>((BearingOf(spot) + 180) / 360 * slices) % slices;
  std::vector<Vertex>& vertices = meshes_[{coat, ring, slice}].vertices;
  vertices.insert(vertices.end(), triangles.begin(), triangles.end());

  if (!row.reflects) return;
  for (size_t i = 0; i < triangles.size(); i += 3) {
    if (!ShowsInLake(triangles[i].position)) continue;
    std::vector<Vertex>& mirrored = meshes_[{coat, kReflectionRing, 0}].vertices;
    for (const size_t corner : {i, i + 2, i + 1}) mirrored.emplace_back(triangles[corner]).position.y *= -1;
  }
}

bool Scenery::ShowsInLake(Vec3 point) const {
  constexpr float kMargin = 26;
  // From the hunter's eye, and from a camera well above it.
  return std::ranges::any_of(std::array{13.0f, 24.0f}, [&](float eyeHeight) {
    return terrain->RoughShoreDistance(Flat(point) * (eyeHeight / (eyeHeight + std::max(point.y, 0.0f)))) <
           kMargin;
  });
}

void Scenery::MoveInto(SceneObject& root) {
  std::map<Coat, std::shared_ptr<Material>> materials;
  for (auto& [key, mesh] : meshes_) {
    const Coat coat = std::get<Coat>(key);
    const CoatRow& row = RowOf(coat);
    std::shared_ptr<Material>& material = materials[coat];
    if (!material) material = std::make_shared<Material>(row.material);
    if (coat == Coat::Field) material->mainTexture = fieldTexture;

    mesh.vertices.shrink_to_fit();
    auto& renderer =
        root.AddChild("Scenery").Add<Renderer>(std::make_shared<const Mesh>(std::move(mesh)), material);
    renderer.highQualityOnly = row.highQualityOnly;
    if (row.grass) renderer.drawDistance = kGrassDrawDistance;
  }
  meshes_.clear();
}

}  // namespace content
