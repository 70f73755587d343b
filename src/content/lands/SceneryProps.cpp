#include <limits>

#include "content/kit/MeshBuilder.h"

#include "content/lands/Scenery.h"

namespace content {
namespace {

/// No camera strays farther from the stand than this, so a prop beyond it needs little of a back.
constexpr float kCameraRange = 95;
/// A tree with this much wood in front of it shows only its top.
constexpr float kThicketDepth = 26;

Detail DetailOf(const Prop& prop, const std::vector<Vec2>& viewpoints) {
  // What counts is how large it looks. Rocks and bushes are small, but any camera may come close to one.
  const Vec2 spot = Flat(prop.position);
  const float distance =
      SizeOf(prop.kind).height < 4 ? 1.3f * DistanceToNearest(spot, viewpoints) : glm::length(spot);
  if (distance < 56) return Detail::Near;
  if (distance < 150) return Detail::Middle;
  return distance < 310 ? Detail::Far : Detail::Speck;
}

/// Bakes one prop for the place that it stands in.
class Stamp {
 public:
  Stamp(const Scenery& scenery, const Prop& prop)
      : scenery_(scenery), pose_{prop.position, AngleAxis(prop.yaw, kUp), Vec3(prop.scale)} {
    const Vec2 spot = Flat(prop.position);
    const PropSize& size = SizeOf(prop.kind);
    outward_ = Normalized({spot.x, 0, spot.y});
    facesAway_ = kCameraRange / glm::length(spot);
    const auto isThicket = [&](float share) {
      return scenery.terrain->Woodedness(spot - Flat(outward_) * (kThicketDepth * share)) > 0.9f;
    };
    if (scenery.style.woodDensity > 0.5f && isThicket(1) && isThicket(0.5f)) {
      // On a hillside it stands above its neighbours, and shows more of itself.
      const float climb =
          prop.position.y - scenery.terrain->HeightAt(spot - Flat(outward_) * (kThicketDepth / 2));
      hiddenBelow_ = size.height * 0.5f - std::max(climb, 0.0f);
    }
    shadeAbove_ = scenery.shade->CloudsAt(spot);
    shadeBelow_ = 0.7f * scenery.shade->At(spot + Flat(scenery.sky.air.towardSun) *
                                                      (size.crownRadius * prop.scale * 1.4f));
    dusting_ = scenery.style.ground.dusting;
    if (dusting_.a < 1 && prop.kind != PropKind::Rock) dusting_.a = 0;
  }

  /// `translucency` is how much of the sun comes through from behind, as it does through leaves.
  void Add(const Mesh& mesh, Color tint, float translucency, std::vector<Vertex>& out) const {
    for (size_t first = 0; first < mesh.vertices.size(); first += 3) {
      const std::span corners(&mesh.vertices[first], 3);
      const Vec3 normal = pose_.rotation * corners[0].normal;
      const bool hidden = std::ranges::all_of(
          corners, [&](const Vertex& corner) { return corner.position.y < hiddenBelow_; });
      if (hidden || glm::dot(normal, outward_) > facesAway_) continue;
      const Vec3 litAs = Lerp(normal, scenery_.sky.air.towardSun, translucency);
      const float dust = dusting_.a * Ramp(0.55f, 0.7f, normal.y);
      for (const Vertex& corner : corners) {
        const Color albedo = Lerp(corner.color * tint, WithAlpha(dusting_, 1), dust);
        const float shade = Lerp(shadeBelow_, shadeAbove_, corner.position.y / kSunlitHeight);
        out.push_back({pose_.Apply(corner.position), normal, scenery_.Lit(albedo, litAs, 1 - shade)});
      }
    }
  }

  void AddGlowing(const Mesh& mesh, std::vector<Vertex>& out) const {
    for (const Vertex& corner : mesh.vertices)
      out.push_back({pose_.Apply(corner.position), kUp, corner.color});
  }

 private:
  /// A tree's foot is in its neighbours' shadow; from this height up, only in the clouds'.
  static constexpr float kSunlitHeight = 12;

  const Scenery& scenery_;
  Pose pose_;
  Vec3 outward_;
  /// A face that looks this far outward, or farther, is never seen.
  float facesAway_;
  float hiddenBelow_ = std::numeric_limits<float>::lowest();
  float shadeAbove_;
  float shadeBelow_;
  Color dusting_;
};

}  // namespace

void AddProps(Scenery& scenery, const std::vector<Prop>& props, const std::vector<Vec2>& viewpoints) {
  // Nearest first, so that the pixels of those behind are never shaded.
  std::vector<const Prop*> ordered;
  for (const Prop& prop : props) ordered.push_back(&prop);
  std::ranges::stable_sort(ordered, {},
                           [](const Prop* prop) { return glm::dot(prop->position, prop->position); });

  std::vector<Vertex> stamped;
  for (const Prop* prop : ordered) {
    const PropModel& model = ModelOf(*prop, DetailOf(*prop, viewpoints));
    stamped.clear();
    const Stamp stamp(scenery, *prop);
    stamp.Add(model.tinted, Shade(prop->tint, Rng(prop->variant).Range(0.9f, 1.08f)),
              prop->kind == PropKind::Rock ? 0.15f : 0.36f, stamped);
    stamp.Add(model.plain, kWhite, 0.2f, stamped);
    stamp.AddGlowing(model.glowing, stamped);
    scenery.Add(prop->filler ? Coat::Filler : Coat::Solid, stamped);
  }
}

}  // namespace content
