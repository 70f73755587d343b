// The part of the world that a camera sees.
#pragma once

#include <array>

#include "platform/core/Math.h"

/// A box at any angle.
struct OrientedBox {
  Vec3 center;
  Quat rotation;
  Vec3 halfSize;

  /// 0 from inside it.
  float DistanceTo(Vec3 point) const {
    return Length(glm::max(glm::abs(glm::conjugate(rotation) * (point - center)) - halfSize, 0.0f));
  }
};

class Frustum {
 public:
  explicit Frustum(const Mat4& worldToClip) {
    const auto row = [&](int i) {
      return Vec4(worldToClip[0][i], worldToClip[1][i], worldToClip[2][i], worldToClip[3][i]);
    };
    for (int axis = 0; axis < 3; ++axis) {
      planes_[2 * axis] = row(3) + row(axis);
      planes_[2 * axis + 1] = row(3) - row(axis);
    }
  }

  /// May say yes for a box that only comes near a corner.
  bool Touches(const OrientedBox& box) const {
    return std::ranges::all_of(planes_, [&](Vec4 plane) {
      const float reach = glm::dot(glm::abs(glm::conjugate(box.rotation) * Vec3(plane)), box.halfSize);
      return glm::dot(plane, Vec4(box.center, 1)) + reach >= 0;
    });
  }

 private:
  std::array<Vec4, 6> planes_;
};
