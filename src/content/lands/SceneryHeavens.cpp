/*
 * Builds what hangs in the sky as coloured triangles around the origin. Distance settles what lies
 * in front: stars are farthest, then the disc, then wisps and aurora, with the clouds nearest.
 * Most shapes are laid out in degrees on a flat patch that turns them into world positions, while
 * clouds are true meshes, lit and moved into place vertex by vertex. The disc uses no randomness;
 * the others share one random stream, so their order is part of the result.
 */
#include "content/kit/MeshBuilder.h"
#include "content/lands/Scenery.h"

namespace content {
namespace {

// All of it lies behind the mountains and within a camera's default reach.
constexpr float kStarDistance = 2750;
// The halo lies 30 behind this and the moon's dark spots 30 in front, so 2620 to 2680 must stay
// clear of the veil and the stars.
constexpr float kDiscDistance = 2650;
constexpr float kVeilDistance = 2500;
constexpr float kCloudDistance = 2200;

/// A flat patch of sky that faces the stand, measured in degrees.
class SkyPatch {
 public:
  SkyPatch(Vec3 direction, float distance)
      : center_(direction * distance), turn_(LookRotation(direction)), unit_(distance * Radians(1)) {}

  // Offsets lie in a plane, so wide ones look slightly smaller than their number: 20 degrees
  // appears as about 19.
  Vertex At(Vec2 degrees, Color color) const {
    return {center_ + turn_ * Vec3(degrees * unit_, 0), kUp, color};
  }

  /// A band between two ellipses around `center`; an inner size of zero makes it a disc.
  std::vector<Vertex> Band(Vec2 center, Vec2 inner, Color innerColor, Vec2 outer, Color outerColor,
                           int sides) const {
    std::vector<Vertex> band;
    for (int i = 0; i < sides; ++i) {
      const Vec2 from = Compass(360.0f * i / sides);
      const Vec2 to = Compass(360.0f * (i + 1) / sides);
      const Vertex start = At(center + from * inner, innerColor);
      const Vertex end = At(center + to * outer, outerColor);
      band.insert(band.end(), {start, At(center + from * outer, outerColor), end});
      // With an inner size of zero this second triangle would have no area. Only inner.x is
      // tested, so it decides for both axes.
      if (inner.x > 0) band.insert(band.end(), {start, end, At(center + to * inner, innerColor)});
    }
    return band;
  }

 private:
  Vec3 center_;
  Quat turn_;
  // World length of one degree at the patch's distance, about 46 at 2650.
  float unit_;
};

void AddDisc(Scenery& scenery) {
  constexpr int kSides = 28;
  const SkyStyle& sky = scenery.sky;
  // A sky with stars has a moon; without them the disc is the sun and gets a warm halo.
  const bool moon = sky.stars > 0;
  const Vec2 radius(sky.discSize / 2);
  const SkyPatch patch(sky.air.towardSun, kDiscDistance);
  scenery.Add(Coat::Heavens, patch.Band({}, {}, sky.disc, radius, sky.disc, kSides));

  const Color halo = moon ? Rgb(0x7898d0) : Rgb(0xffc880);
  const SkyPatch behind(sky.air.towardSun, kDiscDistance + 30);
  // The glow starts at 0.9 of the radius, tucked behind the disc, so no gap shows along the
  // straight sides of its outline.
  scenery.Add(Coat::Radiance, behind.Band({}, radius * 0.9f, WithAlpha(halo, 0.5f), radius * 1.7f,
                                          WithAlpha(halo, 0.17f), kSides));
  // Starts with the opacity at which the inner band ends, 0.17, so the two join without a seam.
  scenery.Add(Coat::Radiance, behind.Band({}, radius * 1.7f, WithAlpha(halo, 0.17f), radius * 4.0f,
                                          WithAlpha(halo, 0), kSides));
  if (!moon) return;

  const Color sea = sky.disc * Rgb(0xd0d8e8);
  const SkyPatch face(sky.air.towardSun, kDiscDistance - 30);
  // Each entry is x, y and size in disc radii. The first spot reaches 0.46 + 0.3 = 0.76 from the
  // middle, and the others stay inside the rim too.
  for (const Vec3 spot : {Vec3(-0.3f, 0.35f, 0.3f), Vec3(0.35f, 0.1f, 0.2f), Vec3(-0.05f, -0.45f, 0.16f),
                          Vec3(-0.55f, -0.15f, 0.12f)}) {
    scenery.Add(Coat::Heavens, face.Band(Vec2(spot) * radius, {}, sea, radius * spot.z, sea, 9));
  }
}

void AddStars(Scenery& scenery, Rng& rng) {
  for (int i = 0; i < scenery.sky.stars; ++i) {
    // The arcsine of an even draw spreads stars evenly over the dome; even elevations would crowd
    // them overhead. The limits come to about 6 and 79 degrees.
    const float elevation = Degrees(std::asin(rng.Range(0.1f, 0.98f)));
    const SkyPatch patch(Skyward(rng.Range(-180.0f, 180.0f), elevation), kStarDistance);
    // Cubing makes bright stars rare: half of the draws end below 0.125.
    const float brightness = std::pow(rng.Value(), 3.0f);
    const Color hue = Lerp(Rgb(0xb8d0ff), Rgb(0xfff0d8), rng.Value());
    const Color color = Lerp(scenery.sky.air.horizon, hue, (0.4f + brightness) * Ramp(2, 24, elevation));
    const float size = 0.08f + 0.09f * brightness;
    const Vertex top = patch.At({0, size}, color);
    const Vertex bottom = patch.At({0, -size}, color);
    scenery.Add(Coat::Heavens, std::array{top, patch.At({size, 0}, color), bottom, top, bottom,
                                          patch.At({-size, 0}, color)});
  }
}

/// A heap of puffs on a flat base.
void AddCloud(Scenery& scenery, float bearing, Rng& rng) {
  const SkyStyle& sky = scenery.sky;
  const float elevation = rng.Range(13.0f, 26.0f);
  const Vec3 base = Skyward(bearing, elevation) * kCloudDistance;
  // A cloud within 13 degrees of the disc is left out, not moved, so there can be fewer clouds
  // than the style asks for.
  if (glm::dot(Normalized(base), sky.air.towardSun) > std::cos(Radians(13))) return;
  // Low clouds are smaller, as if farther off: the factor is 0.91 at 13 degrees and 1.27 at 26.
  const float size = rng.Range(46.0f, 95.0f) * (0.55f + elevation / 36);
  const int puffs = rng.Range(5, 8);

  Mesh cloud;
  const Quat turn = AngleAxis(bearing, kUp);
  for (int i = 0; i < puffs; ++i) {
    // Runs from -1 to 1 across the heap. There are at least five puffs, so the divisor is never
    // zero.
    const float along = 2.0f * i / (puffs - 1) - 1;
    // The middle puff is the largest, with 1.15 against 0.45 at the ends before the random factor.
    const float radius = size * (1.15f - 0.7f * std::abs(along)) * rng.Range(0.8f, 1.25f);
    const Vec3 center{along * size * puffs * 0.34f, radius * rng.Range(0.1f, 0.5f),
                      rng.Range(-0.5f, 0.5f) * size};
    MeshBuilder puff(rng.Next());
    puff.Blob(center, Vec3(1.4f, 0.95f, 1.1f) * radius, 1, 0.07f);
    for (size_t first = 0; first < puff.Data().vertices.size(); first += 3) {
      // Drops triangles that face away from the origin, judged by the first corner's normal.
      if (glm::dot(turn * puff.Data().vertices[first].normal, Normalized(base)) > 0.25f) continue;
      for (size_t corner = first; corner < first + 3; ++corner) {
        Vertex vertex = puff.Data().vertices[corner];
        // Blending the direction from the puff's centre with the mesh normal rounds the shading.
        // It must be computed before the next step flattens the position.
        const Vec3 normal = turn * Normalized(Normalized(vertex.position - center) + vertex.normal * 1.2f);
        // Leaves positive heights alone and presses negative ones to 12 percent, so -50 becomes
        // -6. That makes the flat base.
        vertex.position.y = std::max(vertex.position.y, vertex.position.y * 0.12f);
        const float lit =
            0.3f + 0.45f * glm::dot(normal, sky.air.towardSun) + 0.7f * vertex.position.y / size;
        vertex.color =
            Lerp(Lerp(sky.cloudShade, sky.cloudLit, lit), sky.air.horizon, 0.45f * Ramp(22, 6, elevation));
        vertex.position = base + turn * vertex.position;
        cloud.vertices.push_back(vertex);
      }
    }
  }
  scenery.Add(Coat::Heavens, cloud.vertices);
}

/// A thin streak, high above the heaps.
void AddWisp(Scenery& scenery, float bearing, Rng& rng) {
  const SkyPatch patch(Skyward(bearing, rng.Range(9.0f, 30.0f)), kVeilDistance);
  const Color color = scenery.sky.cloudLit;
  for (int i = 0; i < 3; ++i) {
    const Vec2 center{rng.Range(-6.0f, 6.0f), (i - 1) * 0.8f};
    const Vec2 size{rng.Range(6.0f, 13.0f), rng.Range(0.4f, 0.8f)};
    scenery.Add(Coat::Veil, patch.Band(center, {}, WithAlpha(color, 0.42f), size, WithAlpha(color, 0), 10));
  }
}

void AddAurora(Scenery& scenery, Rng& rng) {
  constexpr float kStep = 1.2f;
  struct Course {
    float rise;
    Color color;
  };
  // The first and last courses have zero opacity, so a curtain fades out at its hem and its top.
  // `rise` is in degrees above the hem.
  constexpr Course kCourses[] = {
      {-1, Rgb(0x40ffb0, 0)}, {0.6f, Rgb(0x50ffb0, 0.5f)}, {5, Rgb(0x20c0b0, 0.24f)}, {15, Rgb(0x8040e0, 0)}};
  const Noise noise(rng.Next());
  for (const float curtain : {15.0f, 23.0f}) {
    const auto corner = [&](float bearing, const Course& course) {
      // The second coordinate, 135 or 207, gives each curtain its own line through the noise.
      const Vec2 along{bearing, curtain * 9};
      const float hem = curtain + 6 * noise.At(along, 24) + 1.2f * noise.At(along, 7);
      const float strength = Ramp(110, 70, std::abs(bearing)) *
                             (0.6f + 0.35f * noise.At(along, 19) + 0.22f * noise.At(along, 1.7f));
      // Higher courses are shifted sideways by a quarter of their rise, so the top leans 3.75
      // degrees.
      return Vertex{Skyward(bearing + course.rise * 0.25f, hem + course.rise) * kVeilDistance, kUp,
                    WithAlpha(course.color, course.color.a * strength)};
    };
    // `corner` draws nothing random, so neighbouring quads agree on their shared corners. Strength
    // is zero from 110 degrees outward, which hides the curtain's ends.
    for (float bearing = -110; bearing < 110; bearing += kStep) {
      for (size_t i = 0; i + 1 < std::size(kCourses); ++i) {
        const Vertex low = corner(bearing, kCourses[i]);
        const Vertex high = corner(bearing + kStep, kCourses[i + 1]);
        scenery.Add(Coat::Radiance, std::array{low, corner(bearing, kCourses[i + 1]), high, low, high,
                                               corner(bearing + kStep, kCourses[i])});
      }
    }
  }
}

}  // namespace

void AddHeavens(Scenery& scenery, Rng& rng) {
  AddDisc(scenery);
  AddStars(scenery, rng);
  const int clouds = scenery.sky.clouds;
  for (int i = 0; i < clouds; ++i) {
    // Each cloud stays in the first 0.7 of its own sector, so two bearings can't coincide. With no
    // clouds the loop and its division are skipped.
    AddCloud(scenery, 360 * (i + rng.Range(0.0f, 0.7f)) / clouds, rng);
    if (i % 2 == 0) AddWisp(scenery, 360 * (i + rng.Value()) / clouds, rng);
  }
  if (scenery.sky.aurora) AddAurora(scenery, rng);
}

}  // namespace content
