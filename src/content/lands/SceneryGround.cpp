/*
 * Builds the land's surface as triangles, handed over coat by coat: a textured field, faceted
 * hills around it and a flat sheet of water. Field and hills cut their cells and light their
 * slopes with the same helpers. The field keeps its ground colour and shadows in a texture and
 * only light in its vertices, while the hills bake both into vertex colours. Water lies at height
 * zero, the same level at which the field's triangles are clipped. Field and hills draw from one
 * random stream in turn, so an extra draw in the first changes the second.
 */
#include "content/kit/MeshBuilder.h"
#include "content/lands/Scenery.h"
#include "platform/rendering/Texture.h"

namespace content {
namespace {

/// Slopes are lit as if they were this many times as steep, or gentle ground would look flat.
constexpr float kReliefBoost = 1.8f;
// A facet's brightness is multiplied by a random factor from 0.978 to 1.022.
constexpr float kFacetVariation = 0.022f;
constexpr float kWaterCell = 8;

using Triangle = std::array<Vec3, 3>;

/// A grid cell's two triangles, cut as the height field is.
template <class Height>
std::array<Triangle, 2> Halves(Vec2 corner, float size, const Height& height) {
  // A spot's second coordinate becomes z in the world; y is height.
  const auto at = [&](float east, float north) {
    const Vec2 spot = corner + Vec2(east, north) * size;
    return Vec3(spot.x, height(spot), spot.y);
  };
  const Vec3 east = at(1, 0);
  const Vec3 north = at(0, 1);
  // Both halves are wound so that their cross product points up: on level ground the first gives
  // (0, 0, 1) x (1, 0, 0) = (0, 1, 0). BoostedNormal relies on this order.
  return {Triangle{at(0, 0), north, east}, Triangle{east, north, at(1, 1)}};
}

// Stretching the level parts before normalizing tilts the normal: a slope of 0.1 gives (-0.1, 1,
// 0), which is lit as (-0.18, 1, 0).
Vec3 BoostedNormal(const Triangle& corners) {
  return Normalized(glm::cross(corners[1] - corners[0], corners[2] - corners[0]) *
                    Vec3(kReliefBoost, 1, kReliefBoost));
}

/// Under the hunter's feet one facet fills half the screen, so there the light runs smoothly across them.
Color Smoothed(const Scenery& scenery, Color facet, Vec2 spot) {
  constexpr float kStep = Terrain::kFieldSpacing;
  // The smooth light has full weight within 20 of the origin and none from 60 outward.
  const float share = Ramp(60, 20, glm::length(spot));
  // Leaving here spares distant corners four height lookups.
  if (share == 0) return facet;
  const auto fall = [&](Vec2 way) {
    return scenery.terrain->HeightAt(spot - way) - scenery.terrain->HeightAt(spot + way);
  };
  // The differences give the normal (-dh/dx, 1, -dh/dz) times 2 * kStep. It depends on the spot
  // alone, so triangles that share a corner agree on its light, and the random facet variation
  // fades out as well.
  return Lerp(facet, scenery.Light(Normalized({fall({kStep, 0}), 2 * kStep, fall({0, kStep})})), share);
}

/// The outline of the part that is out of the water. The lake has no bed: the reflections lie there.
std::vector<Vec3> AboveWater(const Triangle& corners) {
  // Walks the three edges and clips them at y = 0, keeping the winding. The result is empty when
  // all corners are under water, has three points when one or three are dry, and four when two
  // are.
  std::vector<Vec3> outline;
  for (int i = 0; i < 3; ++i) {
    const Vec3 from = corners[i];
    const Vec3 to = corners[(i + 1) % 3];
    if (from.y >= 0) outline.push_back(from);
    // The signs differ here, so the divisor can't be zero. From 3 down to -1 the edge is cut at 3
    // / 4 of its length.
    if ((from.y < 0) != (to.y < 0)) outline.push_back(Lerp(from, to, from.y / (from.y - to.y)));
  }
  return outline;
}

void PaintField(Bitmap& bitmap, const Terrain& terrain, const ShadeMap& shade, const SkyStyle& sky) {
  std::vector<Vec2> spots;
  // Spots along the map's diagonal supply an x for each column and a y for each row, with kSize
  // calls instead of kSize squared. This needs a mapping in which x depends on the column alone
  // and y on the row alone.
  for (int i = 0; i < ShadeMap::kSize; ++i)
    spots.push_back(ShadeMap::SpotAt(Vec2(i + 0.5f) / static_cast<float>(ShadeMap::kSize)));
  for (int row = 0; row < ShadeMap::kSize; ++row) {
    for (int column = 0; column < ShadeMap::kSize; ++column) {
      const Vec2 spot{spots[column].x, spots[row].y};
      bitmap.At(column, row) = ToRgba8(sky.Seen(terrain.ColorAt(spot)) *
                                       Lerp(kWhite, sky.air.shadow, shade.InCell(column, row, spot)));
    }
  }
}

void AddField(Scenery& scenery, Rng& rng) {
  // The painter captures copies of the terrain and shade pointers and of the sky, not a reference
  // to the scenery.
  scenery.fieldTexture =
      std::make_shared<Texture>(ShadeMap::kSize, ShadeMap::kSize,
                                [terrain = scenery.terrain, shade = scenery.shade, sky = scenery.sky](
                                    Bitmap& bitmap) { PaintField(bitmap, *terrain, *shade, sky); });

  const auto height = [&](Vec2 spot) { return scenery.terrain->HeightAt(spot); };
  std::vector<Vertex> cell;
  for (float z = Terrain::kFieldMin.y; z < Terrain::kFieldMax.y; z += Terrain::kFieldSpacing) {
    for (float x = Terrain::kFieldMin.x; x < Terrain::kFieldMax.x; x += Terrain::kFieldSpacing) {
      cell.clear();
      for (const Triangle& half : Halves({x, z}, Terrain::kFieldSpacing, height)) {
        // The random draw comes before the clipping, so the water's outline doesn't shift the
        // stream for later cells.
        const Color facet =
            Shade(scenery.Light(BoostedNormal(half)), 1 + rng.Range(-kFacetVariation, kFacetVariation));
        const std::vector<Vec3> outline = AboveWater(half);
        // A fan from the first point: four points give triangles 0-1-2 and 0-2-3, and an empty
        // outline gives none.
        for (size_t i = 2; i < outline.size(); ++i) {
          for (const Vec3 corner : {outline[0], outline[i - 1], outline[i]}) {
            cell.push_back({corner, kUp,
                            Smoothed(scenery, facet, Flat(corner)) * scenery.GloomAt(Flat(corner)),
                            ShadeMap::UvOf(Flat(corner))});
          }
        }
      }
      scenery.Add(Coat::Field, cell);
    }
  }
}

void AddHills(Scenery& scenery, Rng& rng) {
  const Terrain& terrain = *scenery.terrain;
  // The outermost corners dip, so that the hills end in a slope and not in an edge.
  const auto height = [&](Vec2 spot) {
    return terrain.HeightAt(spot) *
           Ramp(Terrain::kHillsRadius, Terrain::kHillsRadius - 70, glm::length(spot));
  };
  for (float z = -Terrain::kHillsRadius; z < Terrain::kHillsRadius; z += Terrain::kHillSpacing) {
    for (float x = -Terrain::kHillsRadius; x < Terrain::kHillsRadius; x += Terrain::kHillSpacing) {
      const Vec2 middle = Vec2(x, z) + Terrain::kHillSpacing / 2;
      if (Terrain::IsInField(middle) || glm::length(middle) > Terrain::kHillsRadius) continue;
      // The tested point is half a cell above the ground, so a cell whose middle is only just
      // hidden is kept.
      if (terrain.IsBehindHills(terrain.OnGround(middle) + kUp * Terrain::kHillSpacing * 0.5f)) continue;
      Mesh cell;
      for (const Triangle& half : Halves({x, z}, Terrain::kHillSpacing, height)) {
        const Vec2 center = Flat(half[0] + half[1] + half[2]) / 3.0f;
        // The darker of cloud and wood counts, not their sum, so wooded hills don't go doubly dark
        // under a cloud.
        const float shade = std::max(scenery.shade->CloudsAt(center),
                                     terrain.Woodedness(center) * scenery.style.woodDensity * 0.7f);
        const Color color = scenery.Lit(terrain.ColorAt(center), BoostedNormal(half), 1 - shade);
        cell.AddTriangle(half[0], half[1], half[2],
                         Shade(color, 1 + rng.Range(-kFacetVariation, kFacetVariation)));
      }
      scenery.Add(Coat::Solid, cell.vertices);
    }
  }
}

}  // namespace

void AddGround(Scenery& scenery, Rng& rng) {
  AddField(scenery, rng);
  AddHills(scenery, rng);
}

void AddLake(Scenery& scenery, Rng& rng) {
  const Terrain& terrain = *scenery.terrain;
  const Color deep = scenery.style.ground.water;
  const Color shallow = WithAlpha(Lerp(deep, scenery.style.ground.shore, 0.4f), deep.a + 0.25f);
  Mesh water;
  // The scan starts at z = 0, so water is laid on that side of the field only.
  for (float z = 0; z < Terrain::kFieldMax.y; z += kWaterCell) {
    for (float x = Terrain::kFieldMin.x; x < Terrain::kFieldMax.x; x += kWaterCell) {
      // Shore distance is negative over water. The margin of 12 is more than the 5.7 from a cell's
      // middle to its corner, so cells that straddle the shore are kept.
      if (terrain.ShoreDistance(Vec2(x, z) + kWaterCell / 2) > 1.5f * kWaterCell) continue;
      for (const Triangle& half : Halves({x, z}, kWaterCell, [](Vec2) { return 0.0f; })) {
        for (const Vec3 corner : half) {
          const Color color = Lerp(shallow, deep, Ramp(0, -16, terrain.ShoreDistance(Flat(corner))));
          water.vertices.push_back({corner, kUp, scenery.Lit(color, kUp, 0.6f)});
        }
      }
    }
  }

  // Ripples: long pale slivers across the line of sight.
  const Color glint =
      WithAlpha(Lerp(scenery.sky.air.horizon, scenery.sky.disc, 0.3f) / Scenery::kHeadroom, 0.4f);
  for (int i = 0; i < 90; ++i) {
    const Vec2 spot = terrain.LakeCenter() + Vec2{rng.Range(-90.0f, 90.0f), rng.Range(-90.0f, 90.0f)};
    const Vec3 center{spot.x, 0, spot.y};
    const Vec3 along = kRight * rng.Range(3.0f, 10.0f);
    // Depth grows with the square of z, 0.4 at 100 and 1.6 at 200, because a flat shape seen from
    // a fixed height is foreshortened by about that much.
    const Vec3 across = kForward * (spot.y * spot.y * 4e-5f);
    // A ripple is dropped unless its centre is at least half its length from the shore, so 90 is
    // the number of tries.
    if (terrain.ShoreDistance(spot) > -along.x) continue;
    water.AddTriangle(center - along, center + across, center + along, glint);
    water.AddTriangle(center - along, center + along, center - across, glint);
  }
  scenery.Add(Coat::Water, water.vertices);
}

}  // namespace content
