// The bare ground of a land: how high it is, where the water and the woods are, and what colour it has.
#pragma once

#include <memory>

#include "content/lands/LandStyle.h"
#include "content/lands/Noise.h"
#include "platform/physics/HeightField.h"

namespace content {

/// The lake's surface is at height 0, and all other ground is above it.
class Terrain {
 public:
  /// The part that can be walked on and shot at lies between these corners. The hills beyond are scenery.
  static constexpr Vec2 kFieldMin{-200, -100};
  static constexpr Vec2 kFieldMax{200, 320};
  static constexpr float kFieldSpacing = 5;
  /// The hills are a coarser grid that shares the field's edges, out to about `kHillsRadius`.
  static constexpr float kHillSpacing = 20;
  static constexpr float kHillsRadius = 720;

  Terrain(const GroundStyle& style, uint64_t seed);

  const std::shared_ptr<const HeightField>& Field() const { return field_; }
  static bool IsInField(Vec2 spot);
  float HeightAt(Vec2 spot) const;
  Vec3 OnGround(Vec2 spot) const { return {spot.x, HeightAt(spot), spot.y}; }

  Vec2 LakeCenter() const { return lakeCenter_; }
  /// About how far it is to the water's edge; negative in the lake.
  float ShoreDistance(Vec2 spot) const;
  /// The same for the lake without its bays and spits, which is quicker.
  float RoughShoreDistance(Vec2 spot) const;
  /// From 0 in the open to 1 deep in the woods.
  float Woodedness(Vec2 spot) const;
  /// From 0 beside the trail that winds from the stand to the lake, to 1 on it.
  float TrailCover(Vec2 spot) const;
  Color ColorAt(Vec2 spot) const;
  /// Whether a point is out of sight from anywhere over the field, and so need not be built.
  bool IsBehindHills(Vec3 point) const;

 private:
  float Relief(Vec2 spot) const;
  /// The hills' height, which unlike `Relief` is straight between their grid's corners.
  float HillHeight(Vec2 spot) const;

  const GroundStyle& style_;
  Noise noise_;
  Vec2 lakeCenter_;
  /// 1 when the lake is to the right, -1 when it is to the left.
  float lakeSide_;
  std::shared_ptr<const HeightField> field_;
};

}  // namespace content
