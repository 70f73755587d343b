#include "content/kit/MeshBuilder.h"
#include "content/lands/Land.h"
#include "content/lands/Scenery.h"

namespace content {
namespace {

/// No camera gets behind a prop that is farther from the stand than this, so it needs no back.
constexpr float kBacklessDistance = Land::kFieldRadius + 25;

Detail DetailOf(const Prop& prop) {
  // What counts is how large it looks, and a rock is much smaller than a tree.
  const float distance = glm::length(Flat(prop.position)) * (SizeOf(prop.kind).height < 4 ? 1.5f : 1);
  if (distance < 62) return Detail::Near;
  if (distance < 175) return Detail::Middle;
  return distance < 340 ? Detail::Far : Detail::Speck;
}

void Stamp(const Scenery& scenery, const Prop& prop, const Mesh& mesh, Color tint, std::vector<Vertex>& out) {
  const Pose pose{prop.position, AngleAxis(prop.yaw, kUp), Vec3(prop.scale)};
  const Vec2 spot = Flat(prop.position);
  const Vec3 outward = Normalized({spot.x, 0, spot.y});
  const bool backless = glm::length(spot) > kBacklessDistance;
  const PropSize& size = SizeOf(prop.kind);
  // A tree's foot is in its neighbours' shadow, and its top only in the clouds'.
  const float shadeAbove = scenery.shade->CloudsAt(spot);
  const float shadeBelow =
      scenery.shade->At(spot + Flat(scenery.sky.air.towardSun) * (size.crownRadius * prop.scale * 1.3f));
  const Color dusting = scenery.style.ground.dusting;
  const float dustCover = dusting.a == 1 || prop.kind == PropKind::Rock ? dusting.a : 0;

  for (size_t first = 0; first < mesh.vertices.size(); first += 3) {
    const Vec3 normal = pose.rotation * mesh.vertices[first].normal;
    if (backless && glm::dot(normal, outward) > 0.55f) continue;
    const float dust = dustCover * Ramp(0.55f, 0.7f, normal.y);
    for (size_t i = first; i < first + 3; ++i) {
      const Vertex& vertex = mesh.vertices[i];
      const Color albedo = Lerp(vertex.color * tint, WithAlpha(dusting, 1), dust);
      const float shade = Lerp(shadeBelow * 0.8f, shadeAbove, vertex.position.y / 12);
      out.push_back({pose.Apply(vertex.position), normal, scenery.Lit(albedo, normal, 1 - shade)});
    }
  }
}

}  // namespace

void AddProps(Scenery& scenery, const std::vector<Prop>& props) {
  // Nearest first, so that the pixels of those behind are never shaded.
  std::vector<const Prop*> ordered;
  for (const Prop& prop : props) ordered.push_back(&prop);
  std::ranges::stable_sort(ordered, {},
                           [](const Prop* prop) { return glm::dot(prop->position, prop->position); });

  std::vector<Vertex> stamped;
  for (const Prop* prop : ordered) {
    const PropModel& model = ModelOf(*prop, DetailOf(*prop));
    stamped.clear();
    Stamp(scenery, *prop, model.tinted, Shade(prop->tint, Rng(prop->variant).Range(0.9f, 1.08f)), stamped);
    Stamp(scenery, *prop, model.plain, kWhite, stamped);
    scenery.Add(prop->filler ? Coat::Filler : Coat::Solid, stamped);
  }
}

}  // namespace content
