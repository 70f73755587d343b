/*
 * Builds coarse meshes by averaging vertices that share a grid cell, and keeps each result: one
 * with its source mesh, and one lump shared by all callers.
 */
#include "platform/rendering/Simplified.h"

#include <map>

namespace {

/// Vertices merge within a cell of a grid this fine across the whole mesh, and across its texture.
constexpr float kCellsAcross = 90;
constexpr float kTextureCells = 8;

Mesh Merged(const Mesh& source) {
  const float cell = Length(source.GetBounds().Size()) / kCellsAcross;
  Mesh merged{.restPoses = source.restPoses};
  std::map<std::array<int, 6>, uint32_t> known;
  std::vector<float> counts;
  const auto merge = [&](const Vertex& vertex) {
    // A mesh with a diagonal of 1.8 has cells of 0.02, so 0.051 and 0.058 both round to cell 3.
    const glm::ivec3 place = glm::round(vertex.position / cell);
    const glm::ivec2 texel = vertex.uv * kTextureCells;
    // The first bone is part of the key, so touching vertices that follow different bones stay
    // apart. A new index equals the vertex count, as `counts` grows along with the vertices.
    const auto [entry, isNew] = known.try_emplace(
        {place.x, place.y, place.z, texel.x, texel.y, vertex.bones[0]}, static_cast<uint32_t>(counts.size()));
    if (isNew) {
      merged.vertices.push_back(vertex);
      counts.push_back(0);
    }
    Vertex& mean = merged.vertices[entry->second];
    // A running mean: 0, 3 and 6 give 0, then 1.5, then 3. The texture coordinates and bones stay
    // those of the cell's first vertex.
    const float share = 1 / ++counts[entry->second];
    mean.position = Lerp(mean.position, vertex.position, share);
    mean.normal = Lerp(mean.normal, vertex.normal, share);
    mean.color = Lerp(mean.color, vertex.color, share);
    return entry->second;
  };

  for (int first = 0; first < 3 * source.TriangleCount(); first += 3) {
    const std::array corners{merge(source.Corner(first)), merge(source.Corner(first + 1)),
                             merge(source.Corner(first + 2))};
    // A triangle with two corners in one cell has shrunk to a line.
    if (corners[0] == corners[1] || corners[1] == corners[2] || corners[2] == corners[0]) continue;
    merged.indices.insert(merged.indices.end(), corners.begin(), corners.end());
  }
  return merged;
}

Mesh DoublePyramid() {
  constexpr int kSides = 8;
  Mesh mesh;
  for (int side = 0; side < kSides; ++side) {
    const Vec3 from = AngleAxis(360.0f * side / kSides, kUp) * kForward - kUp * 0.6f;
    const Vec3 to = AngleAxis(360.0f * (side + 1) / kSides, kUp) * kForward - kUp * 0.6f;
    mesh.AddTriangle(kUp * 0.4f, from, to, kWhite);
    // The rim runs the other way here, so that both halves face outward alike.
    mesh.AddTriangle(-kUp, to, from, kWhite);
  }
  return mesh;
}

}  // namespace

const std::shared_ptr<const Mesh>& Simplified::Of(const Mesh& mesh) {
  if (!mesh.simplified) mesh.simplified = std::make_shared<const Mesh>(Merged(mesh));
  return mesh.simplified;
}

const std::shared_ptr<const Mesh>& Simplified::Lump() {
  static const auto lump = std::make_shared<const Mesh>(DoublePyramid());
  return lump;
}
