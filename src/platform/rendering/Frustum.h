// The part of the world that a camera sees.
#pragma once

#include <array>

#include "platform/rendering/Mesh.h"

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
  bool Touches(const Bounds& box) const {
    const Vec4 center(box.Center(), 1);
    const Vec3 half = box.Size() * 0.5f;
    return std::ranges::all_of(planes_, [&](Vec4 plane) {
      return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
  }

 private:
  std::array<Vec4, 6> planes_;
};
