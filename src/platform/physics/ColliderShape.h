// The forms that a collider can take, in its object's own frame. They grow with the object's scale.
#pragma once

#include <memory>
#include <variant>

#include "platform/core/Math.h"
#include "platform/physics/HeightField.h"

struct BoxShape {
  /// Whole edge lengths.
  Vec3 size{1, 1, 1};
  Vec3 center = kZero;

  bool operator==(const BoxShape&) const = default;
};

struct SphereShape {
  float radius = 0.5f;
  Vec3 center = kZero;

  bool operator==(const SphereShape&) const = default;
};

struct CapsuleShape {
  enum class Axis { X, Y, Z };

  float radius = 0.5f;
  /// From tip to tip. It never counts as less than the width.
  float height = 2;
  Vec3 center = kZero;
  Axis axis = Axis::Y;

  bool operator==(const CapsuleShape&) const = default;
};

/// It follows its object's position, but neither turns nor scales.
struct HeightFieldShape {
  std::shared_ptr<const HeightField> field;

  bool operator==(const HeightFieldShape&) const = default;
};

using ColliderShape = std::variant<BoxShape, SphereShape, CapsuleShape, HeightFieldShape>;

/// A shape in the world: at its true size, with no centre of its own but `position`.
struct PlacedShape {
  ColliderShape shape;
  Vec3 position = kZero;
  Quat rotation = kNoRotation;
};

/// Where `shape` is when its object has `pose`. Round shapes stay round: they take the larger scale.
PlacedShape Place(const ColliderShape& shape, const Pose& pose);
