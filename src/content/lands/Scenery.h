// Gathers a land's triangles, with their light baked in, into a few dozen meshes that cull well.
//
// The meshes are slices of rings around the stand, because that is how the hunter's view cuts the land.
// Whatever the lake would mirror is also built upside down beneath it, where only the water shows it.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <tuple>

#include "content/lands/LandStyle.h"
#include "content/lands/ShadeMap.h"
#include "content/lands/Terrain.h"
#include "platform/core/Random.h"
#include "platform/rendering/Bitmap.h"

class SceneObject;
class Texture;

namespace content {

/// How a piece of scenery is drawn.
enum class Coat {
  Field,       ///< Under the ground's texture.
  Solid,       ///< Trees, rocks, hills and mountains.
  Filler,      ///< The same, at high quality only.
  Grass,       ///< Two-sided, swaying by its `uv.x`, and not drawn from afar.
  ThickGrass,  ///< The same, at high quality only.
  Water,       ///< Transparent.
  Heavens,     ///< Beyond the haze.
  Veil,        ///< The same, and transparent.
  Radiance,    ///< The same, and additive.
};

class Scenery {
 public:
  /// Baked colours are stored this much too dark, which leaves room for light brighter than white.
  static constexpr float kHeadroom = 1.25f;

  Scenery(const LandStyle& landStyle, const SkyStyle& skyStyle, std::shared_ptr<const Terrain> ground,
          std::shared_ptr<const ShadeMap> shadeMap)
      : style(landStyle), sky(skyStyle), terrain(std::move(ground)), shade(std::move(shadeMap)) {}

  /// The light to store for a face that gets `sunShare` of the sun, and the colour for one of `albedo`.
  Color Light(Vec3 normal, float sunShare = 1) const {
    return {sky.air.LightOn(normal, sunShare) / kHeadroom, 1};
  }
  Color Lit(Color albedo, Vec3 normal, float sunShare = 1) const {
    return sky.Seen(albedo) * Light(normal, sunShare);
  }

  /// What the light on the ground and the grass is multiplied by.
  Color GloomAt(Vec2 spot) const {
    return Lerp(Color(Vec3(1, 1, 1) - Vec3(1.2f, 1, 0.7f) * sky.gloom, 1), kWhite,
                Ramp(3, 32, glm::length(spot)));
  }

  /// Adds triangles that lie close together, and their reflection if there is one to be seen.
  void Add(Coat coat, std::span<const Vertex> triangles);
  /// Gives `root` a child for each mesh.
  void MoveInto(SceneObject& root);

  const LandStyle& style;
  const SkyStyle& sky;
  const std::shared_ptr<const Terrain> terrain;
  const std::shared_ptr<const ShadeMap> shade;
  std::shared_ptr<const Texture> fieldTexture;

 private:
  /// A coat, a ring, and the bearing of the slice's middle.
  using Key = std::tuple<Coat, int, int>;

  /// All that baked scenery needs of a vertex. Growing lists of whole ones was a third of a level's loading.
  struct Corner {
    explicit Corner(const Vertex& vertex)
        : position(vertex.position), color(ToRgba8(vertex.color)), uv(vertex.uv) {}

    Vec3 position;
    Rgba8 color;
    Vec2 uv;
  };

  bool ShowsInLake(Vec3 point) const;

  std::map<Key, std::vector<Corner>> slices_;
};

// The painters. Each adds one part of the picture.

void AddGround(Scenery& scenery, Rng& rng);
void AddLake(Scenery& scenery, Rng& rng);
void AddProps(Scenery& scenery, const std::vector<Prop>& props, const std::vector<Vec2>& viewpoints);
/// The grass is thickest around each of `viewpoints`, and most of all around the first.
void AddMeadow(Scenery& scenery, const std::vector<Vec2>& viewpoints, Rng& rng);
void AddSkyline(Scenery& scenery, Rng& rng);
void AddHeavens(Scenery& scenery, Rng& rng);

}  // namespace content
