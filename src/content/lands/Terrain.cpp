/*
 * Shapes the ground from noise and distances to the origin and the lake. The constructor places
 * the lake, then samples heights into a fine grid for the field; beyond it, heights are
 * interpolated over a coarser grid on each call. Woods, trail and colours are worked out on demand
 * from the same noise and lake, so they agree with the heights without being stored.
 */
#include "content/lands/Terrain.h"

#include <array>

#include "content/kit/MeshBuilder.h"
#include "content/lands/Land.h"
#include "platform/core/Random.h"

namespace content {
namespace {

constexpr float kMeadowHeight = 2.2f;
/// The stand's rise is steepest near its top, so that no brow hides the field below.
constexpr float kRiseHeight = 9;
constexpr float kRiseWidth = 46;

/// Farther out, the ground's fine grain would be lost between its texture's cells.
constexpr float kGrainReach = 45;

constexpr float kLakeDistance = 198;
constexpr float kLakeRadius = 86;
/// How far bays and spits stray from the round shore.
constexpr float kShoreWobble = 22;
constexpr float kBankSlope = 0.09f;
// The shore can come as near as 198 - 86 - 22 = 90, which must stay outside the dry radius.
static_assert(kLakeDistance - kLakeRadius - kShoreWobble > Land::kDryRadius);

}  // namespace

// The style is kept by reference and must outlive the terrain.
Terrain::Terrain(const GroundStyle& style, uint64_t seed) : style_(style), noise_(Rng(seed).Next()) {
  Rng rng(seed + 1);
  lakeSide_ = rng.Value() < 0.5f ? -1 : 1;
  // The lake must be placed before the heights are sampled below, because Relief measures from its
  // centre.
  lakeCenter_ = Compass(lakeSide_ * rng.Range(6.0f, 20.0f)) * kLakeDistance;

  const glm::ivec2 cells = (kFieldMax - kFieldMin) / kFieldSpacing;
  // Points outnumber cells by one each way: 400 by 420 at a spacing of 5 is 80 by 84 cells, so 81
  // by 85 heights.
  HeightField field{cells.x + 1, cells.y + 1, kFieldSpacing};
  for (int row = 0; row <= cells.y; ++row) {
    for (int column = 0; column <= cells.x; ++column) {
      const Vec2 spot = kFieldMin + Vec2(column, row) * kFieldSpacing;
      // Edge points take the coarse hills' height, so the two grids meet without a gap. This needs
      // the field's corners to be multiples of kHillSpacing.
      const bool onEdge = row == 0 || column == 0 || row == cells.y || column == cells.x;
      field.heights.push_back(onEdge ? HillHeight(spot) : Relief(spot));
    }
  }
  field_ = std::make_shared<const HeightField>(std::move(field));
}

bool Terrain::IsInField(Vec2 spot) { return spot == glm::clamp(spot, kFieldMin, kFieldMax); }

float Terrain::HeightAt(Vec2 spot) const {
  return IsInField(spot) ? field_->HeightAt(spot.x - kFieldMin.x, spot.y - kFieldMin.y) : HillHeight(spot);
}

float Terrain::RoughShoreDistance(Vec2 spot) const { return glm::distance(spot, lakeCenter_) - kLakeRadius; }

float Terrain::ShoreDistance(Vec2 spot) const {
  return RoughShoreDistance(spot) + kShoreWobble * noise_.Ragged(spot, 52);
}

float Terrain::Woodedness(Vec2 spot) const {
  constexpr float kOpenAhead = Land::kFieldRadius * 0.82f;
  constexpr float kOpenBehind = 42;
  const float distance = glm::length(spot);
  // The woods begin far out ahead and close in behind. The 1 added to the distance avoids dividing
  // by zero at the origin.
  const float edge = Lerp(kOpenAhead, kOpenBehind, Ramp(0, -0.85f, spot.y / (distance + 1)));
  const float beyondEdge = Ramp(-4, 12, distance - edge + 12 * noise_.At(spot, 41));
  if (beyondEdge == 0) return 0;
  const float glades = Ramp(-0.5f, -0.22f, noise_.At(spot, 97));
  // Nothing may stand between the hunter and the water.
  const float lakeView = Ramp(38, 70, glm::distance(spot, lakeCenter_ * 0.62f));
  // The factors multiply, so a single zero keeps a spot open.
  return beyondEdge * glades * lakeView * Ramp(3, 10, ShoreDistance(spot));
}

float Terrain::TrailCover(Vec2 spot) const {
  const float along = spot.y;
  const float middle = lakeSide_ * (3.2f - 7 * std::sin(along / 13) * Ramp(-20, 40, along)) +
                       lakeCenter_.x * along / kLakeDistance;
  const float aside = std::abs(spot.x - middle);
  // This early exit cuts nothing off: just past 3 aside, even with noise of -1 and 198 along, the
  // sum below is 3 - 0.4 - 0.99 = 1.61, and cover ends at 1.
  if (aside > 3 || along > kLakeDistance) return 0;
  // Subtracting a share of the way along widens the trail as it gets farther off, so that it still
  // shows.
  return Ramp(1.0f, 0.75f, aside + 0.4f * noise_.Ragged(spot, 1.3f) - 0.005f * along);
}

Color Terrain::ColorAt(Vec2 spot) const {
  const float patch = noise_.Ragged(spot, 27) + 0.16f * noise_.At(spot, 2.3f);
  // Later layers paint over earlier ones, so the trail shows through the woods' floor and the
  // shore covers both.
  Color color = Lerp(style_.deep, style_.lush, Ramp(-0.5f, -0.15f, patch));
  color = Lerp(color, style_.dry, Ramp(0.1f, 0.5f, patch));
  color = Lerp(color, style_.underWoods, Woodedness(spot));
  color = Lerp(color, style_.trail, TrailCover(spot));
  if (glm::length(spot) < kGrainReach) color = Shade(color, 1 + 0.05f * noise_.Ragged(spot, 0.8f));
  // More than 44 from the round shore is still about 22 from the ragged one, where the shore
  // colour has long faded, so its noise can be skipped.
  if (RoughShoreDistance(spot) > 2 * kShoreWobble) return color;
  return Lerp(color, style_.shore, Ramp(6, 3, ShoreDistance(spot) + 3 * patch));
}

bool Terrain::IsBehindHills(Vec3 point) const {
  constexpr Vec3 kHighestEye{0, 30, 0};
  // Tests four points on the line from the high eye to the point. The last is at 0.91, short of
  // the end, so the ground right under the point does not count as hiding it.
  return std::ranges::any_of(std::array{0.6f, 0.72f, 0.82f, 0.91f}, [&](float share) {
    const Vec3 passed = Lerp(kHighestEye, point, share);
    return passed.y < Relief(Flat(passed));
  });
}

float Terrain::Relief(Vec2 spot) const {
  const float distance = glm::length(spot);
  // The rise is the end of a spur that runs out behind the hunter.
  const float fromTop = glm::length(spot * Vec2(0.9f, spot.y < 0 ? 0.3f : 1));
  // The full 9 at the top, and about 3.3, or 9 / e, at 46 out.
  const float rise = kRiseHeight * std::exp(-std::pow(fromTop / kRiseWidth, 1.35f));
  const float swell = 0.85f * noise_.At(spot, 37) * Ramp(15, 70, distance) +
                      0.2f * noise_.At(spot, 9) * Ramp(5, 25, distance);

  const float shore = ShoreDistance(spot);
  // The hills part behind the lake, and open the view to the mountains.
  const float inValley = Ramp(0.8f, 0.99f, glm::dot(spot, lakeCenter_) / (distance * kLakeDistance + 1));
  const float hills = style_.hills * Ramp(115, 460, distance) * (0.85f + 0.6f * noise_.Ragged(spot, 170)) *
                      (1 - 0.68f * inValley) * Ramp(0, 80, shore);
  // Near the water the ground follows the bank, which is 0 at the shore and goes below it in the
  // lake: 10 inside gives -0.9. The meadow takes over fully 45 from the shore.
  return Lerp(std::min(shore * kBankSlope, kMeadowHeight), kMeadowHeight + rise + swell, Ramp(0, 45, shore)) +
         hills;
}

float Terrain::HillHeight(Vec2 spot) const {
  // Floor rather than truncation keeps negative spots in their own cell: -30 belongs to the one
  // that starts at -40.
  const Vec2 corner = glm::floor(spot / kHillSpacing) * kHillSpacing;
  const Vec2 t = (spot - corner) / kHillSpacing;
  const float east = Relief(corner + Vec2(kHillSpacing, 0));
  const float north = Relief(corner + Vec2(0, kHillSpacing));
  // Each cell is two flat triangles split from its east to its north corner. At t = (0.25, 0.25)
  // the near corner weighs a half and the others a quarter each.
  if (t.x + t.y <= 1) return Relief(corner) * (1 - t.x - t.y) + east * t.x + north * t.y;
  return Relief(corner + kHillSpacing) * (t.x + t.y - 1) + east * (1 - t.y) + north * (1 - t.x);
}

}  // namespace content
