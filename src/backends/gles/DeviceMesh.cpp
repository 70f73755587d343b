/*
 * Converts a mesh's vertices to a compact layout and passes them to the buffers of `Geometry`. The
 * attribute list in the constructor must agree with the types in `PackedVertex`, and its order
 * sets the shader locations.
 */
#include "backends/gles/DeviceMesh.h"

#include "platform/rendering/Bitmap.h"
#include "platform/rendering/Mesh.h"

namespace gles {
namespace {

struct PackedVertex {
  Vec3 position;
  Rgba8 color;
  Vec2 uv;
  std::array<int8_t, 4> normal;
  /// The two bones and the second one's share.
  std::array<uint8_t, 4> skin;
};

PackedVertex Pack(const Vertex& vertex) {
  // The clamp keeps the cast within a signed byte: 0.5 becomes 63, which GL reads back as 63/127.
  const auto axis = [](float value) { return static_cast<int8_t>(std::clamp(value, -1.0f, 1.0f) * 127); };
  // Capped so that no vertex can index past the shader's `MAX_BONES` matrices.
  const auto bone = [&](int which) { return std::min<uint8_t>(vertex.bones[which], Mesh::kMaxBones - 1); };
  return {vertex.position,
          ToRgba8(vertex.color),
          vertex.uv,
          {axis(vertex.normal.x), axis(vertex.normal.y), axis(vertex.normal.z)},
          {bone(0), bone(1), static_cast<uint8_t>(Clamp01(vertex.blend) * 255)}};
}

}  // namespace

DeviceMesh::DeviceMesh(const Mesh& mesh)
    : Geometry(sizeof(PackedVertex), {{3, GL_FLOAT, false, offsetof(PackedVertex, position)},
                                      {4, GL_UNSIGNED_BYTE, true, offsetof(PackedVertex, color)},
                                      {2, GL_FLOAT, false, offsetof(PackedVertex, uv)},
                                      {4, GL_BYTE, true, offsetof(PackedVertex, normal)},
                                      {4, GL_UNSIGNED_BYTE, false, offsetof(PackedVertex, skin)}}) {
  std::vector<PackedVertex> packed(mesh.vertices.size());
  std::ranges::transform(mesh.vertices, packed.begin(), Pack);
  SetVertices<PackedVertex>(packed, GL_STATIC_DRAW);
  // Without indices the count stays zero and `Draw` takes the vertices in sequence.
  if (!mesh.indices.empty()) SetIndices(mesh.indices);
}

}  // namespace gles
