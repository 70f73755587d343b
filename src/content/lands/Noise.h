// Smooth randomness over the ground, and the few helpers that go with it.
//
// A land reads this a few million times while it loads, so it is the plainest lattice noise there is.
#pragma once

#include <cstdint>
#include <span>

#include "platform/core/Math.h"

namespace content {

/// Where a point is on the map.
inline Vec2 Flat(Vec3 point) { return {point.x, point.z}; }
/// The map's unit vector `bearing` degrees to the right of +Z.
inline Vec2 Compass(float bearing) { return {std::sin(Radians(bearing)), std::cos(Radians(bearing))}; }
inline float BearingOf(Vec2 spot) { return Degrees(std::atan2(spot.x, spot.y)); }
/// How far `spot` is from the nearest of `others`, of which there is at least one.
inline float DistanceToNearest(Vec2 spot, std::span<const Vec2> others) {
  float least = glm::distance(spot, others.front());
  for (const Vec2 other : others.subspan(1)) least = std::min(least, glm::distance(spot, other));
  return least;
}
/// The unit vector at `bearing`, `elevation` degrees above the horizon.
inline Vec3 Skyward(float bearing, float elevation) {
  const Vec2 level = Compass(bearing) * std::cos(Radians(elevation));
  return {level.x, std::sin(Radians(elevation)), level.y};
}

class Noise {
 public:
  explicit Noise(uint64_t seed) : seed_(static_cast<uint32_t>(seed ^ seed >> 32)) {}

  /// From -1 to 1, in blotches about `size` across. Each size gives a pattern of its own.
  float At(Vec2 spot, float size) const {
    // Turned, so that the lattice does not line up with the ground's facets, and moved to where it is
    // positive.
    constexpr float kFarCorner = 8192;
    const Vec2 at =
        Vec2(0.8f * spot.x - 0.6f * spot.y, 0.6f * spot.x + 0.8f * spot.y) / size + (kFarCorner + size);
    const auto x = static_cast<uint32_t>(at.x);
    const auto y = static_cast<uint32_t>(at.y);
    Vec2 t = at - Vec2(x, y);
    t = t * t * (3.0f - 2.0f * t);
    return glm::mix(glm::mix(Corner(x, y), Corner(x + 1, y), t.x),
                    glm::mix(Corner(x, y + 1), Corner(x + 1, y + 1), t.x), t.y);
  }

  /// The same with ragged edges.
  float Ragged(Vec2 spot, float size) const { return 0.7f * At(spot, size) + 0.3f * At(spot, size * 0.31f); }
  /// From 0 to 1, highest along sharp crests.
  float Ridged(Vec2 spot, float size) const { return 1 - std::abs(At(spot, size)); }

 private:
  float Corner(uint32_t x, uint32_t y) const {
    uint32_t hash = (x * 0x9e3779b1u) ^ (y * 0x85ebca77u) ^ seed_;
    hash = (hash ^ hash >> 15) * 0x2c1b3c6du;
    hash = (hash ^ hash >> 13) * 0x297a2d39u;
    return static_cast<float>(static_cast<int32_t>(hash)) / 2147483648.0f;
  }

  uint32_t seed_;
};

}  // namespace content
