// An upright rectangle, by its bottom left and top right corners.
#pragma once

#include "platform/core/Math.h"

struct Rect {
  Vec2 min{0, 0};
  Vec2 max{0, 0};

  bool operator==(const Rect&) const = default;
  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) * 0.5f; }
  /// The point at these fractions of its width and height.
  Vec2 At(Vec2 fractions) const { return min + Size() * fractions; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
  bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
  Rect Grown(float margin) const { return {min - margin, max + margin}; }
};
