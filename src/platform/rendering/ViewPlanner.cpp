/*
 * Turns one camera and the objects in the rosters into a PlannedView. The constructor gathers the
 * empty view, the camera's reach and the lights; Consider then tests each renderer and files it as
 * opaque, caster or blended, adding a ground shadow where one falls. Sort runs once all renderers
 * are in, and the particles are shaped after that. Consider makes its cheap tests first, so
 * bounds, matrices and lights are worked out only for what passes them.
 */
#include "platform/rendering/ViewPlanner.h"

#include <glm/matrix.hpp>

#include "platform/rendering/Light.h"
#include "platform/rendering/ParticleShapes.h"
#include "platform/rendering/ParticleSystem.h"
#include "platform/rendering/PostVolume.h"
#include "platform/rendering/Quality.h"
#include "platform/rendering/RenderTexture.h"
#include "platform/rendering/Renderer.h"
#include "platform/rendering/Simplified.h"
#include "platform/scene/SceneObject.h"

namespace {

/// Farther than this, a shadow is thinner than a pixel.
constexpr float kShadowDistance = 110;
/// Farther than this, an animal's eyes and claws are smaller than a pixel, and its shadow shows no legs.
constexpr float kDetailDistance = 24;
/// The ground under a shadow is taken to be flat for this far around.
constexpr float kGroundProbe = 0.8f;
// A planned mesh holds a bare pointer to its material, so this fallback must outlive the plans.
const Material kPlainMaterial;

PlannedView EmptyView(const Camera& camera, const Environment* environment) {
  // Position and rotation only: the object's scale would stretch the view.
  const Pose eye{camera.Object().Position(), camera.Object().Rotation()};
  PlannedView view{
      .target = camera.targetTexture,
      .eye = eye.position,
      .view = glm::inverse(eye.Matrix()),
      .projection = ProjectionOf(camera),
      .clearMode = camera.clearMode,
      .background = camera.backgroundColor,
      .atmosphere = camera.atmosphere.value_or(environment ? environment->atmosphere : Atmosphere{}),
  };
  if (const auto volume = camera.Object().Get<PostVolume>();
      camera.postProcessing && volume && volume->IsLive()) {
    view.postEffect = ColorRamp{volume->shadows, volume->highlights};
  }
  return view;
}

std::vector<Mat4> WorldMatrices(const Renderer& renderer) {
  const Mat4 own = renderer.Object().WorldPose().Matrix();
  if (!IsSkinned(renderer)) return {own};
  const std::vector<Pose>& rests = renderer.mesh->restPoses;
  // Each entry starts as the renderer's own matrix, so a bone that is missing leaves its vertices
  // moving with the object.
  std::vector<Mat4> matrices(std::min<size_t>(rests.size(), Mesh::kMaxBones), own);
  for (size_t i = 0; i < matrices.size(); ++i) {
    if (const auto bone = BoneInWorld(renderer, static_cast<int>(i))) {
      // Takes the rest pose away, then applies the present one: with a bone that rests at height 1
      // and is now at 3, a vertex at 1.5 goes to 0.5 and then to 3.5.
      matrices[i] = bone->Matrix() * glm::inverse(rests[i].Matrix());
    }
  }
  return matrices;
}

}  // namespace

PlannedView ViewPlanner::Plan(const Camera& camera) {
  ViewPlanner planner(camera);
  Roster<Renderer>::ForEach([&](const Renderer& renderer) { planner.Consider(renderer); });
  planner.Sort();
  Roster<ParticleSystem>::ForEach([&](const ParticleSystem& system) {
    if (!HasLayer(camera.cullingMask, system.Object().GetLayer())) return;
    PlannedParticles shaped = ShapeParticles(system, camera, planner.view_.atmosphere);
    if (!shaped.vertices.empty()) planner.view_.particles.push_back(std::move(shaped));
  });
  // A member is not moved out implicitly; without the move the whole view would be copied.
  return std::move(planner.view_);
}

// Members are initialised in the order of their declaration, and `view_` reads `environment_`,
// which must therefore stay declared before it. A camera with its own atmosphere gets no
// environment, and so no ground shadows.
ViewPlanner::ViewPlanner(const Camera& camera)
    : camera_(camera),
      environment_(camera.atmosphere ? nullptr : Environment::Current()),
      view_(EmptyView(camera, environment_)),
      reach_(camera) {
  Roster<Light>::ForEach([&](const Light& light) { lights_.push_back(&light); });
}

void ViewPlanner::Consider(const Renderer& renderer) {
  const Layer layer = renderer.Object().GetLayer();
  if (!HasLayer(camera_.cullingMask, layer) || !renderer.mesh || renderer.mesh->vertices.empty()) return;
  if (renderer.highQualityOnly && Quality::Level() == QualityLevel::Low) return;
  const Material& material = renderer.material ? *renderer.material : kPlainMaterial;
  if (material.blend != Blend::Opaque && material.tint.a <= 0) return;
  const OrientedBox box = WorldBounds(renderer);
  const std::optional<float> reached = reach_.Reaches(box, renderer.drawDistance);
  if (!reached) return;
  const float distance = *reached;

  PlannedMesh planned{renderer.mesh, &material, WorldMatrices(renderer)};
  planned.distance = distance;
  // The simplified mesh keeps the same rest poses, so the matrices worked out above still fit it.
  if (IsSkinned(renderer) && IsFar(distance)) planned.mesh = Simplified::Of(*renderer.mesh);
  if (planned.material->shading == Shading::Lit) planned.lights = LightsOn(box, layer);

  if (planned.material->blend != Blend::Opaque) {
    view_.blended.push_back(std::move(planned));
  } else if (renderer.castsShadow) {
    // The shadow takes its own copy of `planned`, so this must come before the move below.
    if (distance < kShadowDistance * reach_.Magnification())
      AddShadow(planned, renderer.Object().WorldPose());
    view_.casters.push_back(std::move(planned));
  } else {
    view_.opaque.push_back(std::move(planned));
  }
}

// At a magnification of 2, detail is kept out to 48 instead of 24.
bool ViewPlanner::IsFar(float distance) const { return distance > kDetailDistance * reach_.Magnification(); }

void ViewPlanner::AddShadow(PlannedMesh shadow, const Pose& pose) {
  const Vec3 foot = pose.position;
  const Vec3 sun = view_.atmosphere.towardSun;
  // A sun on the horizon would mean a division by zero below, and one under it a shadow thrown the
  // wrong way.
  if (!environment_ || !environment_->groundHeight || sun.y <= 0) return;
  const auto& height = environment_->groundHeight;
  // A bird's shadow lies far from the spot below it.
  Vec3 spot = foot - sun * (std::max(foot.y - height(foot.x, foot.z), 0.0f) / sun.y);
  // From 10 above flat ground, a sun toward (0.6, 0.8, 0) carries the shadow 10 / 0.8 = 12.5 along
  // its ray, 7.5 to the side. The ground there may be higher or lower, so it is read again.
  spot.y = height(spot.x, spot.z);
  // The slope comes from heights on either side: ground that rises 0.5 per unit along x gives
  // (-0.8, 1.6, 0), which leans away from the rise.
  const Vec3 normal = Normalized(
      {height(spot.x - kGroundProbe, spot.z) - height(spot.x + kGroundProbe, spot.z), 2 * kGroundProbe,
       height(spot.x, spot.z - kGroundProbe) - height(spot.x, spot.z + kGroundProbe)});
  shadow.ground = {normal, -glm::dot(normal, spot)};
  if (IsFar(shadow.distance)) {
    // Read before the mesh is replaced, as the lump is stretched to fill this box. It spans -1 to
    // 1, hence half the size, and needs one matrix instead of the bones'.
    const Bounds box = shadow.mesh->GetBounds();
    shadow.mesh = Simplified::Lump();
    shadow.matrices = {(pose * Pose{box.Center(), kNoRotation, box.Size() * 0.5f}).Matrix()};
  }
  view_.shadows.push_back(std::move(shadow));
}

std::array<PlannedLight, PlannedMesh::kMaxLights> ViewPlanner::LightsOn(const OrientedBox& box,
                                                                        Layer layer) const {
  std::array<PlannedLight, PlannedMesh::kMaxLights> chosen;
  std::array<float, PlannedMesh::kMaxLights> strengths{};
  for (const Light* light : lights_) {
    if (!HasLayer(light->cullingMask, layer) || light->range <= 0) continue;
    const SceneObject& lamp = light->Object();
    const bool point = light->type == LightType::Point;
    // A point light of intensity 2 and range 10 that is 5 from the box counts as 1, level with a
    // directional light of intensity 1.
    const float strength =
        light->intensity * (point ? 1 - box.DistanceTo(lamp.Position()) / light->range : 1);
    const auto weakest = std::ranges::min_element(strengths);
    // Strengths start at 0, so a point light out of range never takes a slot; on a tie the earlier
    // light stays.
    if (strength <= *weakest) continue;
    *weakest = strength;
    chosen[weakest - strengths.begin()] = {
        point ? Vec4(lamp.Position(), 1) : Vec4(-lamp.Forward(), 0),
        Vec4(Vec3(light->color) * light->intensity, point ? 1 / light->range : 0)};
  }
  return chosen;
}

void ViewPlanner::Sort() {
  // Near meshes first, so that they hide what lies behind before it is shaded. Blended ones go by
  // their material's order, then from far to near, since each mixes with what is already there.
  std::ranges::stable_sort(view_.opaque, {}, &PlannedMesh::distance);
  std::ranges::stable_sort(view_.blended, {}, [](const PlannedMesh& mesh) {
    return std::pair(mesh.material->order, -mesh.distance);
  });
}
