/*
 * Builds flat shapes as functions that measure a signed distance, each paired with a rectangle
 * around the shape. The basic shapes capture their own numbers; the others wrap the function of an
 * existing shape and change the point on its way in or the distance on its way out. A joined shape
 * is therefore a tree of calls that runs again for every point measured. The rectangles must
 * enclose their shapes, since joining relies on them to skip work.
 */
#include "content/kit/Shape.h"

#include <limits>

namespace content {
namespace {

using Points = Shape::Points;

constexpr float kFar = std::numeric_limits<float>::max();
// Each span becomes this many straight pieces, so a closed outline through 6 points is measured as
// 30 edges.
constexpr int kStepsPerSpan = 5;

// Needs at least one point, and so do the shapes that are built from a list of points.
Rect BoundsOf(const Points& points) {
  Rect bounds{points.front(), points.front()};
  for (const Vec2 point : points) bounds = bounds.Union({point, point});
  return bounds;
}

// The small floor covers a segment of no length: the share is then 0 and the distance runs to
// `from`. The result stays squared so that a polygon takes one root at the end instead of one for
// each edge.
float SquaredDistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  const float share = Clamp01(glm::dot(point - from, along) / std::max(glm::dot(along, along), 1e-9f));
  const Vec2 offset = point - from - along * share;
  return glm::dot(offset, offset);
}

float DistanceToBox(Vec2 point, const Rect& box) {
  // Outside, the positive parts give the distance to a side or corner; inside, the larger negative
  // part gives the nearest side. For a box 4 by 2 about the origin, (5, 0) gives 3 and the centre
  // gives -1.
  const Vec2 beyond = glm::abs(point - box.Centre()) - box.Size() * 0.5f;
  return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f);
}

/// A Catmull-Rom spline through the points.
Points Smoothed(const Points& points, bool closed) {
  const int count = static_cast<int>(points.size());
  // A closed outline wraps round its ends, while an open one repeats its first and last points as
  // the missing neighbours.
  const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
  Points smooth;
  for (int i = 0; i < (closed ? count : count - 1); ++i) {
    const Vec2 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
    for (int step = 0; step < kStepsPerSpan; ++step) {
      const float t = static_cast<float>(step) / kStepsPerSpan;
      smooth.push_back(b + 0.5f * t *
                               (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
    }
  }
  // The steps stop at 4/5 of the last span, so an open line would fall short of its end without
  // this.
  if (!closed) smooth.push_back(points.back());
  return smooth;
}

// Each segment has one width, taken at its middle, so a taper runs in small steps: three points
// from width 4 to 2 give segments of 3.5 and 2.5. A single point has no segment and leaves nothing
// to see.
Shape Stroke(Points points, float startWidth, float endWidth) {
  const Rect bounds = BoundsOf(points).Grown(std::max(startWidth, endWidth) / 2);
  return {[=](Vec2 point) {
            float nearest = kFar;
            for (size_t i = 1; i < points.size(); ++i) {
              const float width = Lerp(startWidth, endWidth, (i - 0.5f) / (points.size() - 1));
              const float distance = std::sqrt(SquaredDistanceToSegment(point, points[i - 1], points[i]));
              nearest = std::min(nearest, distance - width / 2);
            }
            return nearest;
          },
          bounds};
}

// Turns `vector` anticlockwise by the angle of `heading`, which must be a unit vector or the
// length changes too. With heading (0, 1), (1, 0) becomes (0, 1).
Vec2 Turn(Vec2 vector, Vec2 heading) {
  return {vector.x * heading.x - vector.y * heading.y, vector.x * heading.y + vector.y * heading.x};
}

}  // namespace

Shape Shape::Circle(Vec2 centre, float radius) {
  return {[=](Vec2 point) { return glm::distance(point, centre) - radius; },
          {centre - radius, centre + radius}};
}

Shape Shape::Ellipse(Vec2 centre, Vec2 radii) {
  return {[=](Vec2 point) {
            // The distance is estimated from how steeply `reach` grows at the point. It is zero on
            // the edge and exact straight out along either axis, but only close elsewhere. The
            // centre has no direction to divide by, so it takes the smaller radius.
            const Vec2 unit = (point - centre) / radii;
            const float reach = glm::length(unit);
            return reach > 0 ? reach * (reach - 1) / glm::length(unit / radii) : -std::min(radii.x, radii.y);
          },
          {centre - radii, centre + radii}};
}

Shape Shape::Box(Vec2 min, Vec2 max, float cornerRadius) {
  // Shrunk first, so that taking the radius off the distance brings the sides back to where they
  // were and leaves only the corners round.
  const Rect core = Rect{min, max}.Grown(-cornerRadius);
  return {[=](Vec2 point) { return DistanceToBox(point, core) - cornerRadius; }, {min, max}};
}

Shape Shape::Polygon(Points corners) {
  // Taken before the corners are moved into the function below.
  const Rect bounds = BoundsOf(corners);
  return {[corners = std::move(corners)](Vec2 point) {
            float nearest = kFar;
            bool inside = false;
            Vec2 from = corners.back();
            for (const Vec2 to : corners) {
              nearest = std::min(nearest, SquaredDistanceToSegment(point, from, to));
              // An edge counts only if its ends lie on different sides of the point's height. That
              // leaves out level edges, which would divide by zero, and counts a shared corner
              // once. Where an outline overlaps itself, two crossings cancel and make a hole.
              if ((from.y > point.y) != (to.y > point.y)) {
                inside ^= point.x < from.x + (point.y - from.y) / (to.y - from.y) * (to.x - from.x);
              }
              from = to;
            }
            return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
          },
          bounds};
}

Shape Shape::Blob(const Points& points) { return Polygon(Smoothed(points, true)); }

Shape Shape::Line(Points points, float width) { return Stroke(std::move(points), width, width); }

Shape Shape::Curve(const Points& points, float startWidth, float endWidth) {
  return Stroke(Smoothed(points, false), startWidth, endWidth);
}

// From 30 to 90 degrees, the middle at 60 is turned onto the X axis and the end lies at 30.
// Swapping the two angles gives the same arc. The bounds are those of the full ring, however short
// the arc is.
Shape Shape::Arc(Vec2 centre, float radius, float fromAngle, float toAngle, float width) {
  const Vec2 undoMiddle = UnitAt(-(fromAngle + toAngle) / 2);
  const Vec2 end = UnitAt(std::abs(toAngle - fromAngle) / 2);
  return {[=](Vec2 point) {
            // Turned so that the arc lies evenly about the X axis, only its upper half need be measured.
            Vec2 folded = Turn(point - centre, undoMiddle);
            folded.y = std::abs(folded.y);
            // The sign of the cross product tells whether the point lies at a wider angle than the
            // end. From there the distance runs to the end point, which makes the ends round.
            const bool pastEnd = folded.y * end.x > folded.x * end.y;
            const float gap = pastEnd ? glm::distance(folded, end * radius) : glm::length(folded) - radius;
            return std::abs(gap) - width / 2;
          },
          Rect{centre, centre}.Grown(radius + width / 2)};
}

Shape Shape::Star(Vec2 centre, int tips, float outerRadius, float innerRadius) {
  Points corners;
  for (int i = 0; i < 2 * tips; ++i) {
    // Even corners are tips and odd ones notches. Five tips give ten corners, 36 degrees apart,
    // starting at 90.
    corners.push_back(centre + UnitAt(90 + 180.0f * i / tips) * (i % 2 == 0 ? outerRadius : innerRadius));
  }
  return Polygon(std::move(corners));
}

// A negative margin keeps the old bounds, which are loose but still enclose the shape.
Shape Shape::Grown(float margin) const {
  return {[inner = distance, margin](Vec2 point) { return inner(point) - margin; },
          bounds.Grown(std::max(margin, 0.0f))};
}

// The stroke straddles the old edge, half its width to either side, so the bounds grow by half.
Shape Shape::Outline(float width) const {
  return {[inner = distance, width](Vec2 point) { return std::abs(inner(point)) - width / 2; },
          bounds.Grown(width / 2)};
}

Shape Shape::Moved(Vec2 offset) const {
  return {[inner = distance, offset](Vec2 point) { return inner(point - offset); },
          {bounds.min + offset, bounds.max + offset}};
}

Shape Shape::Turned(float angle, Vec2 about) const {
  Points corners{{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  // The bounds are those of the turned rectangle, not of the shape, so they loosen with each turn:
  // a square of side 1 turned twice by 45 degrees has bounds 2 wide.
  for (Vec2& corner : corners) corner = about + Turn(bounds.At(corner) - about, UnitAt(angle));
  return {[inner = distance, about, back = UnitAt(-angle)](Vec2 point) {
            return inner(about + Turn(point - about, back));
          },
          BoundsOf(corners)};
}

// The result is multiplied back so that it stays a distance on the page, which later margins and
// strokes depend on. The factor must be above zero.
Shape Shape::Scaled(float factor, Vec2 about) const {
  return {[inner = distance, factor, about](Vec2 point) {
            return inner(about + (point - about) / factor) * factor;
          },
          {about + (bounds.min - about) * factor, about + (bounds.max - about) * factor}};
}

// Mirrored at 5, an X of 3 becomes 7. The order along X reverses, so the old maximum gives the new
// minimum.
Shape Shape::Flipped(float x) const {
  return {[inner = distance, x](Vec2 point) {
            return inner({2 * x - point.x, point.y});
          },
          {{2 * x - bounds.max.x, bounds.min.y}, {2 * x - bounds.min.x, bounds.max.y}}};
}

Shape Shape::Mirrored(float x) const { return *this | Flipped(x); }

// The first shape is measured at every point, the second only where its bounds come near enough to
// matter.
Shape operator|(Shape a, Shape b) {
  const Rect bounds = a.bounds.Union(b.bounds);
  return {[a = std::move(a), b = std::move(b)](Vec2 point) {
            const float first = a.distance(point);
            // Nothing in a shape is nearer than its bounds, and they are far cheaper to measure.
            return DistanceToBox(point, b.bounds) > first ? first : std::min(first, b.distance(point));
          },
          bounds};
}

// Taking the larger distance is right on the edge but reads short beyond a corner where two edges
// cross: 4 past one and 3 past the other at right angles gives 4, not 5. The same holds for `&`.
Shape operator-(Shape a, Shape b) {
  const Rect bounds = a.bounds;
  return {[a = std::move(a), b = std::move(b)](Vec2 point) {
            return std::max(a.distance(point), -b.distance(point));
          },
          bounds};
}

Shape operator&(Shape a, Shape b) {
  const Rect bounds = a.bounds.Intersection(b.bounds);
  return {[a = std::move(a), b = std::move(b)](Vec2 point) {
            return std::max(a.distance(point), b.distance(point));
          },
          bounds};
}

}  // namespace content
