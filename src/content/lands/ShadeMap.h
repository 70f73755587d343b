// Where the sun does not reach the field: the shadows of trees, rocks and clouds, worked out once.
//
// Its cells are a hand wide at the stand and grow with the distance, as the hunter's pixels do.
#pragma once

#include <cstdint>
#include <vector>

#include "content/lands/Noise.h"
#include "content/lands/Prop.h"

namespace content {

class ShadeMap {
 public:
  /// Cells each way.
  static constexpr int kSize = 768;

  /// No cloud shades the ground near `sunnySpots`.
  ShadeMap(const std::vector<Prop>& props, Vec3 towardSun, std::vector<Vec2> sunnySpots, uint64_t seed);

  /// Where a spot on the field is on the map, from 0 to 1 each way.
  static Vec2 UvOf(Vec2 spot);
  static Vec2 SpotAt(Vec2 uv);

  /// From 0 in full sun to 1 in full shadow.
  float At(Vec2 spot) const;
  float InCell(int column, int row, Vec2 spot) const;
  /// The clouds' part alone, which also falls beyond the field.
  float CloudsAt(Vec2 spot) const;

 private:
  void Cast(const Prop& prop, Vec3 towardSun);
  void Fill(Vec2 a, Vec2 b, Vec2 c);
  void Soften(int step);

  Noise clouds_;
  std::vector<Vec2> sunnySpots_;
  std::vector<uint8_t> cells_;
};

}  // namespace content
