/*
 * Turns outlines, rings and loose triangles into a flat-shaded mesh, coloured and placed by a
 * brush. The shapes reach `Emit`, which applies the transform, paint and shade and gives each
 * triangle three vertices of its own. Shades come from one random sequence, so the order of calls
 * affects the result. `Build` hands over the mesh and leaves the brush as it was.
 */
#include "content/kit/MeshBuilder.h"

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <tuple>
#include <utility>

namespace content {

// Runs anticlockwise from the top: four sides give (0, 1), (-1, 0), (0, -1), (1, 0).
Outline Circle(int sides) {
  Outline outline;
  for (int i = 0; i < sides; ++i) {
    const float angle = 2 * kPi * i / sides;
    outline.push_back({-std::sin(angle), std::cos(angle)});
  }
  return outline;
}

Outline ChamferedSquare(float cut) {
  const float flat = 1 - cut;
  return {{1, -flat}, {1, flat}, {flat, 1}, {-flat, 1}, {-1, flat}, {-1, -flat}, {-flat, -1}, {flat, -1}};
}

// Yields `steps` points per piece plus the final one: three points with 4 steps give 9.
std::vector<Vec3> Spline(const std::vector<Vec3>& points, int steps) {
  if (points.size() < 2) return points;
  std::vector<Vec3> curve;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec3 from = points[i];
    const Vec3 to = points[i + 1];
    // At an inner point both pieces use half the way between its neighbours, so the curve turns
    // there without a kink. The ends have one neighbour and use the straight line.
    const Vec3 leaving = i > 0 ? (to - points[i - 1]) * 0.5f : to - from;
    const Vec3 arriving = i + 2 < points.size() ? (points[i + 2] - from) * 0.5f : to - from;
    for (int step = 0; step < steps; ++step) {
      const float t = static_cast<float>(step) / steps;
      const float rest = 1 - t;
      curve.push_back(Lerp(from, to, Ramp(0, 1, t)) + (leaving * rest - arriving * t) * (t * rest));
    }
  }
  curve.push_back(points.back());
  return curve;
}

// Channels stop at 1, so 0.8 times 1.5 gives 1.
Color Shade(Color color, float factor) { return {glm::min(Vec3(color) * factor, Vec3(1)), color.a}; }

void MeshBuilder::Within(const Pose& frame, const std::function<void()>& draw) {
  const auto brush = std::tuple(color, variation, paint, transform, bones);
  // The new frame is applied to points first, so nested calls place things relative to the frame
  // around them.
  transform = transform * frame.Matrix();
  draw();
  std::tie(color, variation, paint, transform, bones) = brush;
}

void MeshBuilder::Mirrored(const std::function<void(int side)>& draw) {
  // Both passes draw on the same random sequence, so with `variation` set the two sides differ in
  // shade.
  for (const int side : {1, -1}) Within({.scale = {side, 1, 1}}, [&] { draw(side); });
}

void MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c) { Emit({a}, {b}, {c}, NextShade()); }

void MeshBuilder::Sheet(const std::vector<Vec3>& corners) {
  const float shade = NextShade();
  // A fan from the first corner, which is why the figure must be convex. Five corners give three
  // triangles, each emitted in both windings with one shade.
  for (size_t i = 1; i + 1 < corners.size(); ++i) {
    Emit({corners[0]}, {corners[i]}, {corners[i + 1]}, shade);
    Emit({corners[0]}, {corners[i + 1]}, {corners[i]}, shade);
  }
}

void MeshBuilder::Surface(const std::vector<Ring>& rings) {
  for (size_t i = 0; i + 1 < rings.size(); ++i) Band(rings[i], rings[i + 1]);
}

void MeshBuilder::Append(const Mesh& other) {
  const Color tint = color;

  const auto cornerAt = [&](size_t i) { return Corner{other.Corner(i).position, other.Corner(i).uv}; };
  for (size_t i = 0; i < static_cast<size_t>(other.TriangleCount()) * 3; i += 3) {
    // The triangle's first corner colours all of it. Bones aren't carried over, so the brush's
    // apply.
    color = tint * other.Corner(i).color;
    Emit(cornerAt(i), cornerAt(i + 1), cornerAt(i + 2), NextShade());
  }
  color = tint;
}

std::shared_ptr<const Mesh> MeshBuilder::Build() {
  mesh_.vertices.shrink_to_fit();
  // The random sequence goes on, so repeating the same calls for a second mesh can give other
  // shades.
  return std::make_shared<const Mesh>(std::exchange(mesh_, {}));
}

void MeshBuilder::Band(const Ring& from, const Ring& to) {
  for (size_t i = 0; i < from.size(); ++i) {
    const size_t next = (i + 1) % from.size();
    // One shade for both triangles, so the four-cornered face reads as a single facet.
    const float shade = NextShade();
    // The shorter diagonal keeps facets plump, and creases both flanks of a symmetric body alike.
    if (Distance(from[i].position, to[next].position) <= Distance(from[next].position, to[i].position)) {
      Emit(from[i], from[next], to[next], shade);
      Emit(from[i], to[next], to[i], shade);
    } else {
      Emit(from[i], from[next], to[i], shade);
      Emit(from[next], to[next], to[i], shade);
    }
  }
}

void MeshBuilder::Emit(const Corner& a, const Corner& b, const Corner& c, float shade) {
  // A mirroring transform reverses the winding, so two corners are swapped to keep the face
  // outward.
  const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
  const Corner* corners[] = {&a, mirrored ? &c : &b, mirrored ? &b : &c};
  Vec3 places[3];
  for (int i = 0; i < 3; ++i) places[i] = transform * Vec4(corners[i]->position, 1);

  // Rings that close in a point leave slivers. The bound is tiny because a rifle's screws are.
  constexpr float kSmallestArea = 1e-12f;
  const Vec3 area = glm::cross(places[1] - places[0], places[2] - places[0]);
  // Leaving here also keeps the division below from dividing by zero.
  if (Length(area) < kSmallestArea) return;
  const Vec3 normal = area / Length(area);

  const Vec3 center = (places[0] + places[1] + places[2]) / 3.0f;
  const Color painted = Shade(paint ? paint({center, normal, color}) : color, shade);
  for (int i = 0; i < 3; ++i) {
    const Binding binding = corners[i]->bones.value_or(bones);
    // Vertices aren't shared between triangles, which keeps facets flat. Bone numbers must fit in
    // 8 bits.
    mesh_.vertices.push_back({places[i],
                              normal,
                              painted,
                              corners[i]->uv,
                              {static_cast<uint8_t>(binding.bone), static_cast<uint8_t>(binding.other)},
                              binding.blend});
  }
}

}  // namespace content
