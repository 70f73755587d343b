// Markings, and the texture that they are painted into.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Math.h"

class Texture;

namespace content::animals {

class Shell;

/// The pieces of a hide. They combine with `|`.
enum Part : unsigned {
  kBody = 1,
  kNeck = 2,
  kHead = 4,
  kJaw = 8,
  kEars = 16,
  kForelegs = 32,
  kHindLegs = 64,
  kTail = 128,
  kLegs = kForelegs | kHindLegs,
};

enum class Pattern { Band, Oval, Spots, Stripes, Mottle };

/// One stroke of colour on both sides of an animal. Later marks cover earlier ones.
///
/// `along` runs from 0 to 1 toward the nose on the body, neck and head, and toward the tip on the rest. On
/// the body the hips are at 0.4 and the shoulders at 0.85; on the head the eye is at 0.5 and the nose at 0.9;
/// on a leg the knee or hock is at 0.5 and the foot begins at 0.9. `around` runs from the top, or the front
/// of a leg or an ear, to the underside.
struct Mark {
  unsigned parts;
  uint32_t color;
  Vec2 along{0, 1};
  Vec2 around{0, 1};
  /// How far its edge is blurred.
  float soft = 0.05f;
  Pattern pattern = Pattern::Band;
  /// For a pattern: the distance from one spot or stripe to the next, and the share of that which it fills.
  float spacing = 0;
  float fill = 0;
  /// Limits it to these heights above the ground, which carries a line on from the flank across the legs.
  Vec2 height{-1, 9};
};

/// A mark between two heights, whatever the parts' own coordinates.
inline Mark Between(unsigned parts, uint32_t color, float low, float high, float soft) {
  return {.parts = parts, .color = color, .soft = soft, .height = {low, high}};
}

/// The rectangle of the coat's texture that belongs to one part. The corner at (0, 0) stays white, so that
/// horns and eyes keep their own colours under the same material.
struct Patch {
  Vec2 from, to;

  Vec2 At(float along, float around) const { return from + (to - from) * Vec2(along, around); }
};
Patch PatchOf(Part part);

/// The hide that `shells` make up, in the colour `ground` with `marks` on top.
std::shared_ptr<const Texture> PaintCoat(std::shared_ptr<const std::vector<Shell>> shells, uint32_t ground,
                                         std::vector<Mark> marks);

}  // namespace content::animals
