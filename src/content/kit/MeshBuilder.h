// The modelling kit: every animal, tree and weapon is made of these few faceted shapes.
//
// Set the brush (the public fields), add shapes, change the brush, add more, then `Build`. All shapes face
// outward whichever way round their outlines are given, and the same calls always give the same mesh.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/rendering/Mesh.h"

namespace content {

/// A closed figure in a plane.
using Outline = std::vector<Vec2>;

/// Corners on the unit circle, the first at the top: symmetric left to right.
Outline Circle(int sides);
/// The square from -1 to 1 with `cut` taken off each corner: the section of stocks and receivers.
Outline ChamferedSquare(float cut);
/// A smooth curve through `points`, with `steps` pieces between each two.
std::vector<Vec3> Spline(const std::vector<Vec3>& points, int steps);
/// `color` made lighter or darker; its opacity stays.
Color Shade(Color color, float factor);

/// The bones that carry a vertex.
struct Binding {
  int bone = 0;
  int other = 0;
  /// The share of `other`.
  float blend = 0;
};

/// One cut through a loft.
struct Section {
  Vec3 center;
  /// Half its width and half its height. Zero closes the loft in a point.
  Vec2 radius;
  /// The colour from here on, when it changes here.
  std::optional<Color> color = {};
  /// When not the brush's.
  std::optional<Binding> bones = {};
};

struct LoftStyle {
  /// The shape of every section, scaled by its radius.
  Outline outline = Circle(8);
  /// Which way the first section's width lies; the others follow the path without twisting.
  Vec3 across = kRight;
  /// All sections lie square to this direction, rather than to the path.
  std::optional<Vec3> axis = {};
  bool capped = true;
};

class MeshBuilder {
 public:
  /// A triangle as `paint` sees it: in the finished mesh's frame, with the colour that it would get.
  struct Face {
    Vec3 center;
    Vec3 normal;
    Color color;
  };

  struct Corner {
    Vec3 position;
    Vec2 uv{0, 0};
    std::optional<Binding> bones = {};
  };
  using Ring = std::vector<Corner>;

  explicit MeshBuilder(uint64_t seed = 1) : rng_(seed) {}

  // The brush.

  Color color = kWhite;
  /// Each face is up to this much lighter or darker: 0.04 is a hint, 0.15 is foliage.
  float variation = 0;
  /// When set, it decides each triangle's colour; `variation` comes on top.
  std::function<Color(const Face&)> paint;
  /// Where shapes land. Uneven and negative scales are fine.
  Mat4 transform{1};
  Binding bones;

  /// Runs `draw` in a frame placed within the present one, and then puts the whole brush back.
  void Within(const Pose& frame, const std::function<void()>& draw);
  /// Runs `draw` twice: as it is with `side` 1, then mirrored in X with `side` -1.
  void Mirrored(const std::function<void(int side)>& draw);

  // Flat shapes face along cross(b - a, c - a).

  void Triangle(Vec3 a, Vec3 b, Vec3 c);
  /// A convex figure seen from both sides: a leaf, a feather, a blade of grass.
  void Sheet(const std::vector<Vec3>& corners);

  // Solids.

  /// A skin over sections along a path: a body, a limb, a rifle's stock.
  void Loft(const std::vector<Section>& sections, const LoftStyle& style = {});
  /// A round loft that narrows evenly from one end of `path` to the other.
  void Tube(const std::vector<Vec3>& path, float startRadius, float endRadius, int sides = 6);
  void Cylinder(Vec3 from, Vec3 to, float radius, int sides = 8) { Tube({from, to}, radius, radius, sides); }
  void Cone(Vec3 base, Vec3 tip, float radius, int sides = 8) { Tube({base, tip}, radius, 0, sides); }
  /// Turns (radius, distance along `axis`) points about the line through `origin`. The profile runs along the
  /// outside in the axis's direction and may double back to make a bore. Its ends stay open unless their
  /// radius is 0.
  void Lathe(const std::vector<Vec2>& profile, int sides = 10, Vec3 origin = kZero, Vec3 axis = kUp);
  /// An ellipsoid of 20, 80 or 320 faces for `detail` 0, 1 or 2, each corner moved in or out by up to the
  /// share `roughness`: a rock, a crown of leaves, a knuckle.
  void Blob(Vec3 center, Vec3 radii, int detail = 1, float roughness = 0);
  /// A side view, given as (z, y) points and concave if need be, made `width` thick about `x`. `bevel` is cut
  /// off the edges of both cheeks.
  void Extrude(const Outline& sideView, float width, float bevel = 0, float x = 0);
  /// With `bevel` cut off every edge.
  void Box(Vec3 center, Vec3 size, float bevel = 0);
  /// Joins each ring to the next. Rings have the same number of corners and run like `Circle` in a plane
  /// whose +Z points at the next ring.
  void Surface(const std::vector<Ring>& rings);
  /// Another mesh's triangles, in their own colours times the brush's.
  void Append(const Mesh& other);

  /// The rings that `Loft` would join, for whoever wants to bend or map them first.
  static std::vector<Ring> RingsOf(const std::vector<Section>& sections, const LoftStyle& style);

  /// What has been made so far, for finishing touches: rest poses, baked light.
  Mesh& Data() { return mesh_; }
  /// Hands the mesh over and starts an empty one.
  std::shared_ptr<const Mesh> Build();

 private:
  void Band(const Ring& from, const Ring& to);
  void Fill(const Ring& ring, const Outline& shape, bool reversed);
  void Emit(const Corner& a, const Corner& b, const Corner& c, float shade);
  float NextShade() { return 1 + rng_.Range(-variation, variation); }

  Mesh mesh_;
  Rng rng_;
};

}  // namespace content
