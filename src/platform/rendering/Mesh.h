// Coloured triangles: the shape of everything in the world.
//
// Fill one in, then share it as `std::shared_ptr<const Mesh>`: it is sent to the graphics device the first
// time it is drawn and must not change afterwards.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Math.h"

struct Vertex {
  Vec3 position = kZero;
  Vec3 normal = kUp;
  Color color = kWhite;
  /// Into the material's main texture; (0, 0) is its top left corner.
  Vec2 uv{0, 0};
  /// The two bones that carry this vertex, as indices into `Mesh::restPoses`.
  std::array<uint8_t, 2> bones{0, 0};
  /// The second bone's share; the first has the rest.
  float blend = 0;
};

/// A box along the axes.
struct Bounds {
  Vec3 min = kZero;
  Vec3 max = kZero;

  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
};

struct Mesh {
  static constexpr int kMaxBones = 48;

  /// A triangle (a, b, c) faces along cross(b - a, c - a): clockwise, seen from the front.
  std::vector<Vertex> vertices;
  /// Three to a triangle. Without any, each three vertices in turn are one.
  std::vector<uint32_t> indices;
  /// Where each bone stood, in the mesh's frame, when the vertices were laid out. Empty for a rigid mesh.
  std::vector<Pose> restPoses;

  /// Appends a flat triangle of one colour to a mesh without indices.
  void AddTriangle(Vec3 a, Vec3 b, Vec3 c, Color color);
  int TriangleCount() const {
    return static_cast<int>((indices.empty() ? vertices.size() : indices.size()) / 3);
  }
  /// The triangles' corners in order, with indices or without.
  const Vertex& Corner(size_t number) const { return vertices[indices.empty() ? number : indices[number]]; }
  /// Measured at the first call: ask only once the mesh is finished.
  const Bounds& GetBounds() const;

  // Worked out from the rest when first needed.

  mutable std::optional<Bounds> measured;
  mutable std::shared_ptr<const Mesh> simplified;
};
