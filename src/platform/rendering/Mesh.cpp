/*
 * Appends flat triangles, and measures the mesh's box once, keeping it in `measured`.
 */
#include "platform/rendering/Mesh.h"

void Mesh::AddTriangle(Vec3 a, Vec3 b, Vec3 c, Color color) {
  const Vec3 across = glm::cross(b - a, c - a);
  const float area = Length(across);
  // A triangle without area has no direction, and dividing by nought would spoil its normal.
  const Vec3 normal = area > 0 ? across / area : kUp;
  for (const Vec3 corner : {a, b, c}) vertices.push_back({corner, normal, color});
}

const Bounds& Mesh::GetBounds() const {
  if (measured) return *measured;
  // Starting from a vertex keeps the origin out of the box.
  const Vec3 first = vertices.empty() ? kZero : vertices.front().position;
  Bounds box{first, first};
  for (const Vertex& vertex : vertices) {
    box.min = glm::min(box.min, vertex.position);
    box.max = glm::max(box.max, vertex.position);
  }
  return measured.emplace(box);
}
