/*
 * Builds solids by laying out rings of corners and joining them, or by scaling a subdivided
 * icosahedron. `Loft` takes its rings from `RingsOf`, skins them with `Band` and closes the ends
 * with `Fill`; `Tube` goes through `Loft`, and `Box` through `Extrude`. Outlines are made
 * anticlockwise first, because insetting, triangulating and the outward side of a skin depend on
 * it.
 */
#include <array>
#include <map>
#include <numeric>

#include "content/kit/MeshBuilder.h"

namespace content {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// The same figure, running the way `Circle` does.
Outline Anticlockwise(Outline outline) {
  // Twice the signed area: the unit square gives 2 when anticlockwise and -2 when clockwise, which
  // is then reversed.
  float area = 0;
  for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
  if (area < 0) std::ranges::reverse(outline);
  return outline;
}

/// An anticlockwise figure with every edge moved inward.
Outline Inset(const Outline& outline, float distance) {
  // A quarter turn to the left, which points inside an anticlockwise figure: edge (1, 0) gives (0,
  // 1).
  const auto inward = [](Vec2 edge) { return Vec2(Normalized({-edge.y, edge.x, 0})); };
  Outline inset;
  for (size_t i = 0, count = outline.size(); i < count; ++i) {
    // Moving both edges by `distance` shifts their corner along the sum of the two normals. At a
    // right angle the normals' dot product is 0, so (1, 0) and (0, 1) with distance 0.1 move it by
    // (0.1, 0.1). On a straight run it is 1, and the shift is just 0.1 inward.
    const Vec2 before = inward(outline[i] - outline[(i + count - 1) % count]);
    const Vec2 after = inward(outline[(i + 1) % count] - outline[i]);
    // The bound keeps the corner of a sharp spike from shooting across the figure.
    inset.push_back(outline[i] + (before + after) * (distance / std::max(0.4f, 1 + glm::dot(before, after))));
  }
  return inset;
}

/// Cuts an anticlockwise figure into triangles by clipping its ears.
std::vector<std::array<size_t, 3>> Triangulate(const Outline& shape) {
  std::vector<size_t> left(shape.size());
  std::iota(left.begin(), left.end(), 0);
  const auto cornerAt = [&](size_t i) {
    return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
  };
  // An ear turns left and has no other remaining corner inside it or on its border. Points that
  // coincide with its own corners are ignored, so a repeated position doesn't block it.
  const auto isEar = [&](const std::array<size_t, 3>& corner) {
    const Vec2 a = shape[corner[0]], b = shape[corner[1]], c = shape[corner[2]];
    return Cross(b - a, c - b) > 0 && std::ranges::none_of(left, [&](size_t other) {
             const Vec2 p = shape[other];
             return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                    Cross(a - c, p - c) >= 0;
           });
  };

  std::vector<std::array<size_t, 3>> triangles;
  while (left.size() >= 3) {
    // The search stops at the last corner even if that is no ear, so every round removes one and
    // the loop ends. Five corners give three triangles.
    size_t ear = 0;
    while (ear + 1 < left.size() && !isEar(cornerAt(ear))) ++ear;
    triangles.push_back(cornerAt(ear));
    left.erase(left.begin() + ear);
  }
  return triangles;
}

/// `hint` made square to `direction`, or any such direction when the two are in line.
Vec3 SquareTo(Vec3 direction, Vec3 hint) {
  // A hint in line with `direction` leaves almost nothing after the projection, so the next
  // candidate is tried. `direction` must have length 1.
  for (const Vec3 candidate : {hint, kForward, kRight}) {
    const Vec3 square = candidate - direction * glm::dot(candidate, direction);
    if (Length(square) > 0.01f) return Normalized(square);
  }
  return kUp;
}

struct Sphere {
  std::vector<Vec3> points;
  std::vector<std::array<int, 3>> faces;
};

Sphere Icosahedron() {
  // The squares of the two add up to 1, so the points lie on the unit sphere.
  constexpr float kLong = 0.850651f, kShort = 0.525731f;
  Sphere sphere;
  for (const float a : {-kShort, kShort}) {
    for (const float b : {-kLong, kLong})
      sphere.points.insert(sphere.points.end(), {{0, a, b}, {a, b, 0}, {b, 0, a}});
  }
  // Its faces are the triples of mutual neighbours.
  const auto& points = sphere.points;
  // Neighbours have a dot product of about 0.45, while other pairs have -0.45 or -1, so the sign
  // tells them apart.
  const auto near = [&](int i, int j) { return glm::dot(points[i], points[j]) > 0; };
  for (int i = 0; i < 12; ++i) {
    for (int j = i + 1; j < 12; ++j) {
      for (int k = i + 1; k < 12; ++k) {
        // `i` is the lowest index of its face, and only one order of `j` and `k` faces outward, so
        // each of the 20 faces is found once.
        const bool outward =
            glm::dot(glm::cross(points[j] - points[i], points[k] - points[i]), points[i]) > 0;
        if (j != k && outward && near(i, j) && near(j, k) && near(k, i)) sphere.faces.push_back({i, j, k});
      }
    }
  }
  return sphere;
}

Sphere Subdivided(const Sphere& coarse) {
  Sphere fine{coarse.points, {}};
  std::map<std::pair<int, int>, int> middles;
  const auto middle = [&](int a, int b) {
    // The key ignores the edge's direction, so the two faces beside an edge share one middle
    // point. From 12 points and 30 edges come 42 points.
    const auto [entry, isNew] = middles.try_emplace(std::minmax(a, b), static_cast<int>(fine.points.size()));
    if (isNew) fine.points.push_back(Normalized(fine.points[a] + fine.points[b]));
    return entry->second;
  };
  for (const auto [a, b, c] : coarse.faces) {
    const int ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
    // Three corner triangles and the central one, all wound like the face they replace.
    fine.faces.insert(fine.faces.end(), {{a, ab, ca}, {b, bc, ab}, {c, ca, bc}, {ab, bc, ca}});
  }
  return fine;
}

const Sphere& SphereOf(int detail) {
  // All three are made on the first call and then reused; each builds on the one before.
  static const Sphere kCoarse = Icosahedron(), kMedium = Subdivided(kCoarse), kFine = Subdivided(kMedium);
  return detail <= 0 ? kCoarse : detail == 1 ? kMedium : kFine;
}

}  // namespace

std::vector<MeshBuilder::Ring> MeshBuilder::RingsOf(const std::vector<Section>& sections,
                                                    const LoftStyle& style) {
  const Outline outline = Anticlockwise(style.outline);
  std::vector<Ring> rings;
  Vec3 across = style.across;
  // `sections` must not be empty. Without an axis, the line from first to last center serves until
  // the path gives a direction of its own.
  Vec3 along = Normalized(style.axis.value_or(sections.back().center - sections.front().center));
  for (size_t i = 0; i < sections.size(); ++i) {
    const Section& section = sections[i];
    const Vec3 arriving = Normalized(section.center - sections[i > 0 ? i - 1 : i].center);
    const Vec3 leaving = Normalized(sections[std::min(i + 1, sections.size() - 1)].center - section.center);
    // Inside the path this is the direction halfway between arriving and leaving: a turn from +Z
    // to +Y gives (0, 0.71, 0.71). At an end only one of them counts. Where they cancel, the
    // previous direction stays.
    if (!style.axis && Normalized(arriving + leaving) != kZero) along = Normalized(arriving + leaving);
    // Starting from the previous ring's `across` is what stops the loft from twisting.
    across = SquareTo(along, across);
    const Vec3 up = glm::cross(along, across);

    Ring& ring = rings.emplace_back();
    for (const Vec2 point : outline) {
      const Vec2 offset = point * section.radius;
      ring.push_back({section.center + across * offset.x + up * offset.y, {0, 0}, section.bones});
    }
  }
  // A path that runs against the axis would come out inside out.
  if (style.axis && glm::dot(*style.axis, sections.back().center - sections.front().center) < 0) {
    for (Ring& ring : rings) std::ranges::reverse(ring);
  }
  return rings;
}

void MeshBuilder::Loft(const std::vector<Section>& sections, const LoftStyle& style) {
  if (sections.size() < 2) return;
  const std::vector<Ring> rings = RingsOf(sections, style);
  // `Fill` triangulates this shape and uses the indices on a ring, so both must list corners in
  // the same order. When `RingsOf` has reversed its rings, the shape is reversed too, and negating
  // x makes it anticlockwise again.
  Outline shape = Anticlockwise(style.outline);
  if (style.axis && glm::dot(*style.axis, sections.back().center - sections.front().center) < 0) {
    std::ranges::reverse(shape);
    for (Vec2& point : shape) point.x = -point.x;
  }
  const Color brush = color;
  for (size_t i = 0; i < rings.size(); ++i) {
    // A colour lasts until a section sets another. With red, none and blue, both bands are red and
    // only the end cap is blue.
    color = sections[i].color.value_or(color);
    const bool last = i + 1 == rings.size();
    if (style.capped && (i == 0 || last)) Fill(rings[i], shape, !last);
    if (!last) Band(rings[i], rings[i + 1]);
  }
  color = brush;
}

void MeshBuilder::Tube(const std::vector<Vec3>& path, float startRadius, float endRadius, int sides) {
  std::vector<Section> sections;
  for (size_t i = 0; i < path.size(); ++i) {
    // Narrows by point count, not by distance: radii 2 to 1 over three points give 2, 1.5 and 1,
    // however they are spaced.
    const float share = static_cast<float>(i) / std::max<size_t>(1, path.size() - 1);
    sections.push_back({path[i], Vec2(Lerp(startRadius, endRadius, share))});
  }
  Loft(sections, {.outline = Circle(sides)});
}

void MeshBuilder::Lathe(const std::vector<Vec2>& profile, int sides, Vec3 origin, Vec3 axis) {
  std::vector<Section> sections;
  for (const Vec2 point : profile) sections.push_back({origin + Normalized(axis) * point.y, Vec2(point.x)});
  // A flat or closed profile goes nowhere along the axis, so each ring is laid out alone.
  std::vector<Ring> rings;
  const LoftStyle style{.outline = Circle(sides), .axis = axis};
  // A lone section has no path to compare with the axis, so its ring is never reversed. Where the
  // profile doubles back, the skin therefore faces the axis, as a bore needs.
  for (const Section& section : sections) rings.push_back(RingsOf({section}, style).front());
  Surface(rings);
}

void MeshBuilder::Blob(Vec3 center, Vec3 radii, int detail, float roughness) {
  const Sphere& sphere = SphereOf(detail);
  std::vector<Vec3> points;
  for (const Vec3 point : sphere.points) {
    // Corners are moved before the faces are drawn, so neighbouring faces still meet. A
    // `roughness` of 0.2 scales each by 0.8 to 1.2.
    points.push_back(center + point * radii * (1 + rng_.Range(-roughness, roughness)));
  }
  for (const auto [a, b, c] : sphere.faces) Triangle(points[a], points[b], points[c]);
}

void MeshBuilder::Extrude(const Outline& sideView, float width, float bevel, float x) {
  const Outline edge = Anticlockwise(sideView);
  const Outline cheek = Inset(edge, bevel);
  const auto ringAt = [&](const Outline& outline, float offset) {
    Ring ring;
    for (const Vec2 point : outline) ring.push_back({{x + offset, point.y, point.x}});
    return ring;
  };
  const float half = width / 2;
  // The rings go from +x to -x: width 4 with bevel 0.5 puts them at 2, 1.5, -1.5 and -2. Without a
  // bevel the outer pairs coincide, and `Emit` drops the empty bands.
  const std::vector<Ring> rings{ringAt(cheek, half), ringAt(edge, half - bevel), ringAt(edge, bevel - half),
                                ringAt(cheek, -half)};
  Fill(rings.front(), cheek, true);
  Surface(rings);
  Fill(rings.back(), cheek, false);
}

void MeshBuilder::Box(Vec3 center, Vec3 size, float bevel) {
  const float z = size.z / 2, y = size.y / 2;
  Outline side{{z, -y}, {z, y}, {-z, y}, {-z, -y}};
  if (bevel > 0) {
    // These eight corners bevel the edges that run along x; `Extrude` bevels those around the
    // cheeks. `bevel` must stay under half of each size, or corners pass one another.
    side = {{z, bevel - y},  {z, y - bevel},  {z - bevel, y},  {bevel - z, y},
            {-z, y - bevel}, {-z, bevel - y}, {bevel - z, -y}, {z - bevel, -y}};
  }
  for (Vec2& point : side) point += Vec2(center.z, center.y);
  Extrude(side, size.x, bevel, center.x);
}

void MeshBuilder::Fill(const Ring& ring, const Outline& shape, bool reversed) {
  // A single shade makes the cap look like one face, however many triangles it takes.
  const float shade = NextShade();
  for (const auto [a, b, c] : Triangulate(shape))
    Emit(ring[a], ring[reversed ? c : b], ring[reversed ? b : c], shade);
}

}  // namespace content
