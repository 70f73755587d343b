/*
 * Works out prop shadows once, in the constructor: each prop's sunlit triangles are slid along the
 * sun's slant onto the ground, the cells they cover are filled, and the finished grid is blurred.
 * A lookup then takes the darker of the stored cell and the clouds, which are computed from noise
 * on each call. The grid is even in squeezed space, so spots and cells must be converted through
 * the same squeeze both ways.
 */
#include "content/lands/ShadeMap.h"

#include "content/lands/Terrain.h"

namespace content {
namespace {

/// Cells keep their smallest size to about this far from the stand.
constexpr float kEvenReach = 16;
constexpr float kCloudShade = 0.45f;
constexpr float kFinestShadowDistance = 70;

// Nearly linear close to the stand and logarithmic far out. At 160, ten times kEvenReach, a cell
// is about ten times as wide as at the stand.
Vec2 Squeeze(Vec2 spot) { return {std::asinh(spot.x / kEvenReach), std::asinh(spot.y / kEvenReach)}; }

const Vec2 kSqueezedMin = Squeeze(Terrain::kFieldMin);
const Vec2 kSqueezedSize = Squeeze(Terrain::kFieldMax) - kSqueezedMin;

}  // namespace

ShadeMap::ShadeMap(const std::vector<Prop>& props, Vec3 towardSun, std::vector<Vec2> sunnySpots,
                   uint64_t seed)
    : clouds_(seed), sunnySpots_(std::move(sunnySpots)), cells_(kSize * kSize) {
  for (const Prop& prop : props) {
    if (!prop.filler && Terrain::IsInField(Flat(prop.position))) Cast(prop, towardSun);
  }
  // A step of 1 blends neighbours in a row, and a step of kSize blends those in a column.
  for (const int step : {1, kSize}) Soften(step);
}

Vec2 ShadeMap::UvOf(Vec2 spot) { return (Squeeze(spot) - kSqueezedMin) / kSqueezedSize; }

Vec2 ShadeMap::SpotAt(Vec2 uv) {
  const Vec2 squeezed = kSqueezedMin + uv * kSqueezedSize;
  return Vec2(std::sinh(squeezed.x), std::sinh(squeezed.y)) * kEvenReach;
}

float ShadeMap::At(Vec2 spot) const {
  if (!Terrain::IsInField(spot)) return CloudsAt(spot);
  // A spot on the far edge has a uv of 1, which would give cell 768; the min puts it in 767.
  const glm::ivec2 cell = glm::min(glm::ivec2(UvOf(spot) * static_cast<float>(kSize)), kSize - 1);
  return InCell(cell.x, cell.y, spot);
}

float ShadeMap::InCell(int column, int row, Vec2 spot) const {
  return std::max(cells_[row * kSize + column] / 255.0f, CloudsAt(spot));
}

float ShadeMap::CloudsAt(Vec2 spot) const {
  const float cover = Ramp(0.25f, 0.45f, clouds_.At(spot * Vec2(0.6f, 1), 58));
  // The search for the nearest sunny spot is skipped where there is no cloud.
  return cover == 0 ? 0 : kCloudShade * cover * Ramp(16, 44, DistanceToNearest(spot, sunnySpots_));
}

void ShadeMap::Cast(const Prop& prop, Vec3 towardSun) {
  const bool near = glm::length(Flat(prop.position)) < kFinestShadowDistance;
  const PropModel& model = ModelOf(prop, near ? Detail::Near : Detail::Far);
  const Quat turn = AngleAxis(prop.yaw, kUp);
  // How far a shadow shifts for each unit of height, so the sun must stand above the horizon. With
  // the sun toward (0.6, 0.8, 0), a point 8 up lands 6 away in -x.
  const Vec2 slant = -Flat(towardSun) / towardSun.y;
  const auto cellOf = [&](const Vertex& vertex) {
    const Vec3 offset = turn * vertex.position * prop.scale;
    // Parts below the prop's base, such as roots, are not shifted; a negative height would slide
    // them toward the sun.
    return UvOf(Flat(prop.position + offset) + slant * std::max(offset.y, 0.0f)) * static_cast<float>(kSize);
  };
  for (const Mesh* mesh : {&model.plain, &model.tinted}) {
    const std::vector<Vertex>& corners = mesh->vertices;
    for (size_t i = 0; i < corners.size(); i += 3) {
      if (glm::dot(turn * corners[i].normal, towardSun) > 0)
        Fill(cellOf(corners[i]), cellOf(corners[i + 1]), cellOf(corners[i + 2]));
    }
  }
}

// Sorts the corners by y, then fills the cells whose centres lie inside, row by row.
void ShadeMap::Fill(Vec2 a, Vec2 b, Vec2 c) {
  if (a.y > b.y) std::swap(a, b);
  if (b.y > c.y) std::swap(b, c);
  if (a.y > b.y) std::swap(a, b);
  const auto firstCellFrom = [](float edge) {
    // The first cell whose centre is not before the edge: 2.3 gives 2, and 2.6 gives 3. The clamp
    // keeps shadows that run off the map from writing outside it.
    return std::clamp(static_cast<int>(std::ceil(edge - 0.5f)), 0, kSize);
  };
  for (int row = firstCellFrom(a.y); row < firstCellFrom(c.y); ++row) {
    const float y = row + 0.5f;
    const auto crossing = [y](Vec2 from, Vec2 to) {
      return Lerp(from.x, to.x, (y - from.y) / (to.y - from.y));
    };
    // A visited row's centre lies between the ends of both edges chosen here, so neither edge is
    // level and the division in crossing holds.
    const auto [left, right] = std::minmax({crossing(a, c), y < b.y ? crossing(a, b) : crossing(b, c)});
    uint8_t* cells = &cells_[row * kSize];
    std::fill(cells + firstCellFrom(left), cells + firstCellFrom(right), 255);
  }
}

void ShadeMap::Soften(int step) {
  // The copy lets each cell blend its neighbours' old values, not ones already softened.
  const std::vector<uint8_t> sharp = cells_;
  for (size_t i = step; i + step < sharp.size(); ++i)
    cells_[i] = (sharp[i - step] + 2 * sharp[i] + sharp[i + step]) / 4;
}

}  // namespace content
