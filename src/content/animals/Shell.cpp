/*
 * Builds a tube of hide from rings and answers questions about places on it. The constructor fills
 * in each corner's texture coordinates and each ring's distances once; the queries then
 * interpolate between the stored rings. It needs at least two rings, all with the same even number
 * of corners.
 */
#include "content/animals/Shell.h"

namespace content::animals {
namespace {

/// The piece of a row of `pieces` in which `share` falls, and how far into it.
std::pair<size_t, float> Locate(float share, size_t pieces) {
  // A share of 0.3 over 5 pieces gives piece 1 and 0.5. A share of 1 gives the last piece and 1,
  // not a piece past the end, so callers may read the ring or corner that follows.
  const float place = Clamp01(share) * pieces;
  const size_t piece = std::min(static_cast<size_t>(place), pieces - 1);
  return {piece, place - piece};
}

std::vector<MeshBuilder::Ring> RingsOf(const std::vector<Rib>& ribs, const Outline& outline) {
  std::vector<MeshBuilder::Ring> rings;
  for (const Rib& rib : ribs) {
    MeshBuilder::Ring& ring = rings.emplace_back();
    for (const Vec2 point : outline) {
      // The outline's y runs from -1 at the rib's bottom to 1 at its top. The side view is (z, y),
      // hence the swapped components below.
      const Vec2 side = Lerp(rib.bottom, rib.top, (point.y + 1) / 2);
      ring.push_back({{point.x * rib.width, side.y, side.x}, {}, rib.bones});
    }
  }
  return rings;
}

/// The mean of a ring's corners.
Vec3 Middle(const MeshBuilder::Ring& ring) {
  Vec3 sum = kZero;
  for (const auto& corner : ring) sum += corner.position;
  return sum / static_cast<float>(ring.size());
}

}  // namespace

Shell::Shell(Part part, const std::vector<Rib>& ribs, const Outline& outline)
    : Shell(part, RingsOf(ribs, outline)) {}

Shell::Shell(Part part, std::vector<MeshBuilder::Ring> rings) : part_(part), rings_(std::move(rings)) {
  const Patch patch = PatchOf(part);
  const size_t sides = rings_.front().size();
  for (size_t i = 0; i < rings_.size(); ++i) {
    // The first component adds up the distances between ring centres.
    Vec2 span{i > 0 ? spans_.back().x + Distance(Middle(rings_[i - 1]), Middle(rings_[i])) : 0, 0};
    for (size_t j = 0; j < sides; ++j) {
      // Both sides share the same half of the patch: with 8 corners, corners 2 and 6 both get 0.5,
      // and corner 4 at the bottom gets 1.
      rings_[i][j].uv =
          patch.At(static_cast<float>(i) / (rings_.size() - 1), 2.0f * std::min(j, sides - j) / sides);
      span.y += Distance(rings_[i][j].position, rings_[i][(j + 1) % sides].position) / 2;
    }
    spans_.push_back(span);
  }
}

Vec3 Shell::PositionAt(float along, float around) const {
  const size_t sides = rings_.front().size();
  const auto [ring, t] = Locate(along, rings_.size() - 1);
  const auto [corner, s] = Locate(around, sides / 2);
  // Rings run down the left side first, so the right is counted from their end.
  const size_t upper = (sides - corner) % sides, lower = sides - corner - 1;
  return Lerp(Lerp(rings_[ring][upper].position, rings_[ring][lower].position, s),
              Lerp(rings_[ring + 1][upper].position, rings_[ring + 1][lower].position, s), t);
}

Vec3 Shell::OutwardAt(float along, float around) const {
  constexpr float kReach = 0.06f;
  // Locate clamps, so at either end the difference becomes one-sided. The order of the cross
  // product matters: forward (0, 0, 1) by downward (0, -1, 0) gives (1, 0, 0), out of the right
  // side.
  const Vec3 onward = PositionAt(along + kReach, around) - PositionAt(along - kReach, around);
  const Vec3 round = PositionAt(along, around + kReach) - PositionAt(along, around - kReach);
  return Normalized(glm::cross(Normalized(onward), Normalized(round)));
}

Vec2 Shell::PlaceBeside(Vec3 point) const {
  const auto gapAt = [&](Vec2 place) {
    return Length((PositionAt(place.x, place.y) - point) * Vec3(0, 1, 1));
  };
  Vec2 best{0.5f, 0.5f};
  // Tries a step in four directions, keeps what comes closer, then shrinks the step, for twelve
  // rounds in all.
  for (float step = 0.25f; step > 0.004f; step *= 0.7f) {
    for (const Vec2 way : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
      const Vec2 place = glm::clamp(best + way * step, 0.04f, 1.0f);
      if (gapAt(place) < gapAt(best)) best = place;
    }
  }
  return best;
}

Binding Shell::BonesAt(float along) const {
  // Takes the nearest ring without blending, and its first corner speaks for the whole ring. That
  // corner must have bones.
  return *rings_[std::lround(Clamp01(along) * (rings_.size() - 1))].front().bones;
}

Vec2 Shell::GrainAt(float along, float around) const {
  const auto [ring, t] = Locate(along, rings_.size() - 1);
  const Vec2 span = Lerp(spans_[ring], spans_[ring + 1], t);
  // Zero lies halfway down the side, with negative values above it.
  const Vec2 grain{span.x, (around - 0.5f) * span.y};
  // Stripes run down a haunch as they do down the flank, and round the leg only below it.
  constexpr float kHaunchEnd = 0.24f;
  return (part_ & kLegs) && along < kHaunchEnd ? Vec2(grain.y, grain.x) : grain;
}

}  // namespace content::animals
