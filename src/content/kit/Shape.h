// Flat shapes for the `Painter`, held as the distance to their edge, so that they can be joined, cut,
// rounded and blurred exactly. X runs right and Y up; angles are degrees anticlockwise from the right.
#pragma once

#include <functional>
#include <vector>

#include "platform/ui/Rect.h"

namespace content {

struct Shape {
  using Points = std::vector<Vec2>;

  /// Negative inside.
  std::function<float(Vec2)> distance;
  Rect bounds;

  static Shape Circle(Vec2 centre, float radius);
  static Shape Ellipse(Vec2 centre, Vec2 radii);
  static Shape Box(Vec2 min, Vec2 max, float cornerRadius = 0);
  static Shape Polygon(Points corners);
  /// A closed smooth outline through the points.
  static Shape Blob(const Points& points);
  /// A stroke through the points, with round ends and joints.
  static Shape Line(Points points, float width);
  /// A smooth stroke through the points that tapers from one width to the other.
  static Shape Curve(const Points& points, float startWidth, float endWidth);
  static Shape Arc(Vec2 centre, float radius, float fromAngle, float toAngle, float width);
  /// With one tip straight up.
  static Shape Star(Vec2 centre, int tips, float outerRadius, float innerRadius);

  /// Larger all round, which rounds its corners; smaller for a negative margin.
  Shape Grown(float margin) const;
  /// A stroke along its edge.
  Shape Outline(float width) const;
  Shape Moved(Vec2 offset) const;
  Shape Turned(float angle, Vec2 about) const;
  Shape Scaled(float factor, Vec2 about) const;
  /// Its mirror image in the upright line at `x`.
  Shape Flipped(float x) const;
  /// Itself together with that mirror image.
  Shape Mirrored(float x) const;
};

/// Both together, the first without the second, and what they share.
Shape operator|(Shape a, Shape b);
Shape operator-(Shape a, Shape b);
Shape operator&(Shape a, Shape b);

/// The unit vector at an angle on the page.
inline Vec2 UnitAt(float angle) { return {std::cos(Radians(angle)), std::sin(Radians(angle))}; }

}  // namespace content
