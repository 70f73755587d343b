/*
 * Paints an animal's hide into one square texture. PaintCoat hands the texture a painter that goes
 * through the shells. For each texel of a shell's patch, PaintShell asks the shell where that
 * texel lies on the body, then lays the marks over the ground colour in list order, each as
 * strongly as Cover says.
 */
#include "content/animals/Coat.h"

#include <bit>

#include "content/animals/Shell.h"
#include "platform/core/Random.h"
#include "platform/rendering/Texture.h"

namespace content::animals {
namespace {

constexpr int kTextureSize = 256;
/// Painted beyond each patch, so that filtering never picks up a neighbour.
constexpr int kGutter = 3;

/// A point of the hide.
struct Place {
  float along, around;
  Vec3 position;
  /// Distances over the surface, in which patterns keep their size. Stripes cross the first.
  Vec2 grain;
};

float Step(float edge, float soft, float value) { return Ramp(edge - soft, edge + soft, value); }

/// 1 within `range`. A range that reaches the end of its part does not fade there.
float Within(Vec2 range, float soft, float value) {
  return (range.x <= 0 ? 1 : Step(range.x, soft, value)) *
         (range.y >= 1 ? 1 : 1 - Step(range.y, soft, value));
}

// The seed depends on nothing but the cell, so all texels that ask about one cell get the same
// numbers.
Rng CellRng(Vec2 cell) {
  return Rng(static_cast<int64_t>(cell.x) * 7919 + static_cast<int64_t>(cell.y) * 104729);
}

/// Smooth noise from 0 to 1.
float Noise(Vec2 point) {
  const Vec2 cell = glm::floor(point);
  const Vec2 t = glm::smoothstep(Vec2(0), Vec2(1), point - cell);
  const auto at = [&](float x, float y) { return CellRng(cell + Vec2(x, y)).Value(); };
  return Lerp(Lerp(at(0, 0), at(1, 0), t.x), Lerp(at(0, 1), at(1, 1), t.x), t.y);
}

float Spots(Vec2 point, float fill) {
  // Shifts each row by half a cell, so that spots do not line up in columns.
  point.x += 0.5f * std::floor(point.y);
  const Vec2 cell = glm::floor(point);
  Rng rng = CellRng(cell);
  const float radius = fill / 2 * rng.Range(0.7f, 1.1f);
  // Only the cell under the point is looked up, so a spot must stay inside it. A fill of 0.6 gives
  // a radius of 0.21 to 0.33, which leaves the centre 0.25 to 0.13 of play.
  const float play = std::max(0.0f, 0.46f - radius);
  const Vec2 center{0.5f + rng.Range(-play, play), 0.5f + rng.Range(-play, play)};
  return 1 - Step(radius, 0.05f, glm::length(point - cell - center));
}

/// Stripes that wander, swell and break off.
float Stripes(Vec2 point, float fill) {
  const float across = point.x + 0.7f * Noise(point * Vec2(0.6f, 0.55f));
  const float stripe = std::floor(across);
  // Half the stripe's width, from -0.05 to 1 times the fill. Noise below about 0.048 makes it
  // negative, and `width * 25` then blots the stripe out.
  const float width = fill / 2 * (2.1f * Noise({stripe * 3, point.y * 0.6f + stripe * 0.37f}) - 0.1f);
  return (1 - Step(width, 0.035f, std::abs(across - stripe - 0.5f))) * Clamp01(width * 25);
}

float Cover(const Mark& mark, const Place& place) {
  // Fur has no ruled edges.
  const float fray = (Noise(place.grain * 38.0f) - 0.5f) * std::min(mark.soft, 0.04f);
  if (mark.pattern == Pattern::Oval) {
    const Vec2 from{mark.along.x, mark.around.x}, to{mark.along.y, mark.around.y};
    // The centre is at 0 and the rim at 1: with `along` from 0.4 to 0.6, a point at 0.55 gets (1.1
    // - 1.0) / 0.2 = 0.5. Neither range may be empty, or this divides by zero.
    const Vec2 offset = (Vec2(place.along, place.around) * 2.0f - from - to) / (to - from);
    return 1 - Step(1, mark.soft * 4, glm::length(offset) + fray * 4);
  }
  const float y = place.position.y + fray;
  const float area = Within(mark.along, mark.soft, place.along + fray) *
                     Within(mark.around, mark.soft, place.around + fray) * Step(mark.height.x, mark.soft, y) *
                     (1 - Step(mark.height.y, mark.soft, y));
  if (area <= 0) return 0;
  switch (mark.pattern) {
    case Pattern::Spots: return area * Spots(place.grain / mark.spacing, mark.fill);
    case Pattern::Stripes: return area * Stripes(place.grain / mark.spacing, mark.fill);
    case Pattern::Mottle: return area * mark.fill * Noise(place.grain / mark.spacing * Vec2(0.5f, 1.4f));
    default: return area;
  }
}

void PaintShell(Bitmap& bitmap, const Shell& shell, Color ground, const std::vector<Mark>& marks) {
  const Patch patch = PatchOf(shell.GetPart());
  const glm::ivec2 from(patch.from * float{kTextureSize}), to(patch.to * float{kTextureSize});
  for (int y = from.y - kGutter; y < to.y + kGutter; ++y) {
    for (int x = from.x - kGutter; x < to.x + kGutter; ++x) {
      // Samples the middle of the texel. The clamp makes the gutter repeat the patch's edge.
      const Vec2 at = glm::clamp((Vec2(x, y) + 0.5f - Vec2(from)) / Vec2(to - from), 0.0f, 1.0f);
      const Place place{at.x, at.y, shell.PositionAt(at.x, at.y), shell.GrainAt(at.x, at.y)};
      Color color = ground;
      for (const Mark& mark : marks) {
        if (mark.parts & shell.GetPart()) color = Lerp(color, Rgb(mark.color), Cover(mark, place));
      }
      bitmap.At(x, y) = ToRgba8(Shade(color, 0.955f + 0.09f * Noise(place.grain * Vec2(16, 60))));
    }
  }
}

}  // namespace

// `part` must be a single bit, whose position picks the row: kHindLegs is 64, so row 6. Patches
// lie at least two gutters apart, as in 189 + 3 = 195 - 3.
Patch PatchOf(Part part) {
  // In texels, in the order of the parts' bits.
  static const Patch kPatches[] = {
      {{3, 11}, {189, 99}},     {{195, 11}, {253, 99}}, {{3, 105}, {115, 185}},   {{121, 149}, {183, 185}},
      {{189, 149}, {253, 185}}, {{3, 191}, {125, 253}}, {{131, 191}, {253, 253}}, {{121, 105}, {253, 143}},
  };
  const Patch& patch = kPatches[std::countr_zero(static_cast<unsigned>(part))];
  return {patch.from / float{kTextureSize}, patch.to / float{kTextureSize}};
}

std::shared_ptr<const Texture> PaintCoat(std::shared_ptr<const std::vector<Shell>> shells, uint32_t ground,
                                         std::vector<Mark> marks) {
  // The painter holds its own copies of the marks and the shared pointer, so it may run after this
  // call has returned.
  auto texture = std::make_shared<Texture>(kTextureSize, kTextureSize, [=](Bitmap& bitmap) {
    bitmap = Bitmap(kTextureSize, kTextureSize, kWhite);
    for (const Shell& shell : *shells) PaintShell(bitmap, shell, Rgb(ground), marks);
  });
  texture->mipmaps = true;
  return texture;
}

}  // namespace content::animals
