/*
 * Rings the land with mountain ranges made of flat-shaded triangles with their light baked in.
 * Peaks are spaced around the compass starting from the lake's bearing, and each one raises a grid
 * by the range's shape and noise, then emits the faces that can be seen from the origin. A peak
 * keeps references to its range and to the shared random stream, so it is built, added and dropped
 * in one statement.
 */
#include "content/kit/MeshBuilder.h"
#include "content/lands/Scenery.h"

namespace content {
namespace {

constexpr Color kSnow = Rgb(0xe0e6f2);
constexpr int kCellsAhead = 30;
constexpr int kCellsBehind = 16;

/// One mountain: a jittered grid, raised by the range's shape and carved into ridges.
class Peak {
 public:
  Peak(const MountainRange& range, Vec2 center, float scale, Rng& rng)
      : range_(range),
        center_(center),
        radius_(range.radius * (0.5f + scale / 2)),
        height_(range.height * scale),
        rng_(rng),
        noise_(rng.Next()) {}

  void AddTo(Scenery& scenery, int cells) {
    std::vector<Vec3> grid;
    for (int row = 0; row <= cells; ++row) {
      for (int column = 0; column <= cells; ++column) {
        // Maps the grid to -1 to 1 on both axes. The jitter of 0.3 is less than half a cell, so
        // neighbouring points can't change places.
        Vec2 local =
            (Vec2(column, row) + Vec2{rng_.Range(-0.3f, 0.3f), rng_.Range(-0.3f, 0.3f)}) * (2.0f / cells) -
            1.0f;
        // Smaller facets near the summit, where the outline is.
        local *= 0.6f + 0.4f * glm::length(local);
        const Vec2 spot = center_ + local * radius_;
        grid.push_back({spot.x, height_ * HeightAt(local), spot.y});
      }
    }
    for (int row = 0; row < cells; ++row) {
      for (int column = 0; column < cells; ++column) {
        // Rows hold cells + 1 points. From a, b is one row on, d one column on and c both; the
        // faces below keep this order so that their normals point up.
        const int corner = row * (cells + 1) + column;
        const Vec3 a = grid[corner], b = grid[corner + cells + 1], c = grid[corner + cells + 2],
                   d = grid[corner + 1];
        // Folding along the higher diagonal keeps the crests unbroken.
        if (a.y + c.y > b.y + d.y) {
          AddFace(scenery, a, b, c);
          AddFace(scenery, a, c, d);
        } else {
          AddFace(scenery, a, b, d);
          AddFace(scenery, b, c, d);
        }
      }
    }
  }

 private:
  /// From 0 to about 1, for a point of the unit disc.
  float HeightAt(Vec2 local) const {
    const float out = glm::length(local);
    const float inward = std::max(1 - out, 0.0f);
    const Vec2 bent = local + 0.12f * Vec2(noise_.At(local, 0.41f), noise_.At(local, 0.43f));
    // Dividing by the length leaves little but the direction, so the ridges run from the summit
    // down to the foot. The 0.02 prevents a division by zero at the centre.
    const float spurs = noise_.Ridged(bent / (glm::length(bent) + 0.02f), 0.5f);
    const float crags = 0.65f * noise_.Ridged(local, 0.3f) + 0.35f * noise_.Ridged(local, 0.13f);
    switch (range_.shape) {
      case PeakShape::Horn:
        // Spurs bend the profile: halfway out the height is 0.48 where they are 1 and 0.24 where
        // they are 0, which cuts gullies between ridges. The crags fade out toward the centre, so
        // they don't lower the summit.
        return std::pow(inward, 1.05f + 1.0f * (1 - spurs)) *
               (1.03f - 0.4f * (1 - crags * crags) * Ramp(0, 0.3f, out));
      case PeakShape::Dome: return Ramp(0, 1, inward) * (0.7f + 0.4f * crags);
      case PeakShape::Mesa: {
        const float edge = out + 0.16f * noise_.Ragged(local, 0.35f);
        // A broad slope carries the lower 0.45 and a steep cliff between edge 0.47 and 0.41 adds
        // the other 0.55. Noise can pull the edge inward, so `out < 1` keeps the ground outside
        // the disc at zero.
        return 0.45f * Ramp(1, 0.4f, edge) * (out < 1) + 0.55f * Ramp(0.47f, 0.41f, edge);
      }
      case PeakShape::Volcano:
        // The cap cuts the cone off near 0.94, which leaves a rough, nearly level top.
        return std::min(1.4f * std::pow(inward, 1.6f + 0.5f * (1 - spurs)), 0.94f + 0.08f * crags);
    }
    return 0;
  }

  Color ColorOf(Vec3 center, Vec3 normal) const {
    // Measured against the range's height, not this peak's, so snow and trees end at about the
    // same level on all its peaks.
    const float up = center.y / range_.height;
    const float wander = noise_.Ragged(Flat(center), radius_ * 0.22f);
    // Level faces catch snow lower down than steep ones. The second test keeps cliffs bare but
    // relaxes with height: halfway up, the limit for normal.y is 0.5 before the noise.
    if (up + 0.12f * wander + 0.5f * (normal.y - 0.68f) > range_.snowLine &&
        normal.y > 0.63f + 0.22f * wander - 0.26f * up)
      return kSnow;
    const float strata = range_.shape == PeakShape::Mesa ? 0.08f * std::sin(up * 22) : 0.07f * wander;
    // Steep faces turn to rock below the tree line, blending over a band of 0.1.
    const float bare = Ramp(-0.05f, 0.05f, up + 0.12f * wander - 0.5f * (normal.y - 0.8f) - range_.treeLine);
    return Shade(Lerp(range_.foot, range_.rock, bare), 1 + strata);
  }

  void AddFace(Scenery& scenery, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 center = (a + b + c) / 3.0f;
    const Vec3 normal = Normalized(glm::cross(b - a, c - a));
    // The face's centre serves as the line of sight from the origin. The margin of 0.2 keeps faces
    // near the outline, which cameras away from the origin may still see.
    const bool facesAway = glm::dot(normal, Normalized(center)) > 0.2f;
    if (center.y < 0.5f || facesAway) return;
    // Only faces that are kept draw a random number, so a change in the culling alters the peaks
    // that follow.
    const Color color = Shade(scenery.Lit(ColorOf(center, normal), normal), rng_.Range(0.97f, 1.03f));
    scenery.Add(Coat::Solid,
                std::array{Vertex{a, normal, color}, Vertex{b, normal, color}, Vertex{c, normal, color}});
  }

  const MountainRange& range_;
  Vec2 center_;
  float radius_;
  float height_;
  Rng& rng_;
  Noise noise_;
};

}  // namespace

void AddSkyline(Scenery& scenery, Rng& rng) {
  const float lakeBearing = BearingOf(scenery.terrain->LakeCenter());
  for (const MountainRange& range : scenery.style.skyline) {
    // The farthest range has its greatest peak behind the lake; the others leave a gap there.
    const bool farthest = &range == &scenery.style.skyline.back();
    const float step = 360.0f / range.count;
    for (int i = 0; i < range.count; ++i) {
      const bool crown = farthest && i == 0;
      // Nearer ranges start half a step to the side. With 10 peaks a step is 36 degrees, so the
      // first stands 18 degrees from the lake, give or take 7.2.
      const float bearing =
          lakeBearing + step * (i + (farthest ? 0 : 0.5f) + (crown ? 0 : rng.Range(-0.2f, 0.2f)));
      // The first and last peaks flank the gap and are kept lower.
      const bool besideGap = !farthest && (i == 0 || i + 1 == range.count);
      const float scale = crown ? 1.15f : rng.Range(0.7f, besideGap ? 0.85f : 1.0f);
      const Vec2 center = Compass(bearing) * (range.distance * rng.Range(0.94f, 1.12f));
      const int cells = std::abs(DeltaAngle(0, bearing)) < 75 ? kCellsAhead : kCellsBehind;
      // Nearer ranges get three quarters of the cells, rounded down: 22 for 30 and 12 for 16.
      Peak(range, center, scale, rng).AddTo(scenery, farthest ? cells : cells * 3 / 4);
    }
  }
}

}  // namespace content
