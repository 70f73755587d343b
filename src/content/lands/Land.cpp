/*
 * Grows a hunting ground from a habitat, a time of day and a seed. The constructor shapes only the
 * terrain; reservations, thickets and viewpoints are then gathered as lists, which the build reads
 * once to plan the props. Until then there are no props, so the clearance and sight tests know
 * only the bare ground. The build passes one random generator from step to step, so changing the
 * order of those steps changes every land.
 */
#include "content/lands/Land.h"

#include "content/Layers.h"
#include "content/lands/Scatter.h"
#include "content/lands/Scenery.h"
#include "content/lands/Weather.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/Light.h"
#include "platform/scene/Template.h"

namespace content {
namespace {

constexpr Color kDayFill = Rgb(0x504838);
/// Moonlit and modest: it keeps an animal apart from the dark, but a pale antler or leg under it and the
/// moon together must not outshine everything else in the night.
constexpr Color kNightFill = Rgb(0x5c687e);
// The ground is tested at about this spacing, so a narrower ridge can slip between two tests.
constexpr float kSightStep = 1.5f;
/// What hangs lower than this is in a walker's way.
constexpr float kHeadroom = 3;

void AddCollider(SceneObject& parent, const Prop& prop) {
  const PropSize& size = SizeOf(prop.kind);
  // No collider for what has no solid part, what stands outside the field, or filler.
  if (size.solidRadius == 0 || !Terrain::IsInField(Flat(prop.position)) || prop.filler) return;
  SceneObject& solid = parent.AddChild(prop.kind == PropKind::Rock ? "Rock" : "Trunk");
  solid.SetLayer(kPropLayer);
  solid.SetLocalPose({prop.position, AngleAxis(prop.yaw, kUp), Vec3(prop.scale)});
  if (prop.kind == PropKind::Log) {
    // A log lies along X, so its crown radius serves as half its length.
    solid.Add<Collider>(
        CapsuleShape{size.solidRadius, 2 * size.crownRadius, kUp * 0.2f, CapsuleShape::Axis::X});
  } else {
    // Its lower cap is underground, so that nothing rides up on it.
    solid.Add<Collider>(CapsuleShape{size.solidRadius, size.solidHeight + size.solidRadius,
                                     kUp * ((size.solidHeight - size.solidRadius) / 2)});
  }
}

void AddFence(SceneObject& parent, Vec3 stand) {
  constexpr int kPanels = 16;
  constexpr Vec3 kPanel{Land::kFenceRadius, 30, 2};
  for (int i = 0; i < kPanels; ++i) {
    const Quat turn = AngleAxis(360.0f * i / kPanels, kUp);
    // Pushed out by half its thickness, so that the inner face lies at the fence radius. Panels
    // stand 22.5 degrees apart and are far wider than the 3.6 or so needed to meet, so they
    // overlap and leave no gap.
    SceneObject& panel =
        parent.AddChild("Fence", stand + turn * kForward * (Land::kFenceRadius + kPanel.z / 2));
    panel.SetLayer(kFenceLayer);
    panel.SetLocalRotation(turn);
    panel.Add<Collider>(BoxShape{kPanel});
  }
}

/// A light from over the hunter's shoulder, so that no animal is a mere silhouette against the sun or the
/// moon.
void AddFillLight(SceneObject& parent, std::string name, Color color) {
  SceneObject& lamp = parent.AddChild(std::move(name));
  lamp.SetLocalEuler({22, 12, 0});
  auto& light = lamp.Add<Light>();
  light.type = LightType::Directional;
  light.color = color;
}

/// Whether the sight line passes through the upright cylinder around the prop's axis.
bool Pierces(Vec3 from, Vec3 to, const Prop& prop, float radius, float bottom, float top) {
  const Vec2 way = Flat(to - from);
  // The point of the line that is nearest to the axis as seen from above. The floor covers a line
  // that runs straight up or down.
  const float t = Clamp01(glm::dot(Flat(prop.position - from), way) / std::max(glm::dot(way, way), 1e-6f));
  // Divided by the scale, so that the radius and heights can be given for the prop at scale 1. The
  // height is tested at this one point.
  const Vec3 nearest = (Lerp(from, to, t) - prop.position) / prop.scale;
  return glm::length(Flat(nearest)) < radius && nearest.y > bottom && nearest.y < top;
}

}  // namespace

Land::Land(Habitat habitat, TimeOfDay time, uint64_t seed)
    : style_(StyleOf(habitat)),
      time_(time),
      seed_(seed),
      terrain_(std::make_shared<Terrain>(style_.ground, seed)) {}

// Defined here because the header only declares `Prop` and `Terrain`, and their containers need
// the full types to be moved or destroyed.
Land::Land(Land&&) noexcept = default;
Land::~Land() = default;

float Land::HeightAt(float x, float z) const { return terrain_->HeightAt({x, z}); }

Vec3 Land::AtBearing(float bearing, float distance) const {
  return terrain_->OnGround(Compass(bearing) * distance);
}

Vec3 Land::Lake() const { return {terrain_->LakeCenter().x, 0, terrain_->LakeCenter().y}; }

bool Land::IsDry(Vec3 point, float margin) const {
  // The shore winds, so the way to it can be this many times shorter than it reads.
  constexpr float kWinding = 2;
  // A margin of 10 asks for a shore distance above 21.
  return terrain_->ShoreDistance(Flat(point)) > 1 + margin * kWinding;
}

bool Land::IsClear(Vec3 point, float radius) const {
  return std::ranges::none_of(props_, [&](const Prop& prop) {
    const PropSize& size = SizeOf(prop.kind);
    // A crown that starts at 2.5 blocks with its full radius at scale 1. At scale 1.3 it starts at
    // 3.25, above a walker's head, and only the trunk counts.
    const float reach = size.crownBase * prop.scale < kHeadroom ? size.crownRadius : size.solidRadius;
    return size.solidRadius > 0 &&
           glm::distance(Flat(point), Flat(prop.position)) < radius + reach * prop.scale;
  });
}

// Takes effect only if called before `Build`, as do `Conceal` and `Dress`.
void Land::ReserveCorridor(Vec3 from, Vec3 to, float halfWidth) {
  reserved_.push_back({Flat(from), Flat(to), halfWidth});
}

void Land::Conceal(Vec3 center) { thickets_.push_back(Flat(center)); }

void Land::Dress(Vec3 center) { viewpoints_.push_back(Flat(center)); }

bool Land::IsInSight(Vec3 from, Vec3 to) const {
  // Both end points are left out, and points less than 3 apart have no step between them, so there
  // only the props can block the view.
  const int steps = static_cast<int>(Distance(from, to) / kSightStep);
  for (int step = 1; step < steps; ++step) {
    const Vec3 point = Lerp(from, to, static_cast<float>(step) / steps);
    if (point.y < HeightAt(point.x, point.z)) return false;
  }
  return std::ranges::none_of(props_, [&](const Prop& prop) {
    const PropSize& size = SizeOf(prop.kind);
    // The trunk and the crown are tested apart, so one can see beneath a high crown and past the
    // trunk.
    return Pierces(from, to, prop, size.solidRadius, -1, size.solidHeight) ||
           Pierces(from, to, prop, size.crownRadius, size.crownBase, size.height);
  });
}

SceneObject& Land::Build() {
  const BuildScope scope;
  const bool night = time_ == TimeOfDay::Night;
  const SkyStyle& sky = night ? style_.night : style_.day;
  SceneObject& root = SceneObject::Create("Land");
  auto& environment = root.Add<Environment>();
  environment.atmosphere = sky.air;
  // Holds its own share of the terrain, so it goes on working after the `Land` is gone. Over the
  // lake it gives the water's surface, at 0, instead of the bed.
  environment.groundHeight = [terrain = terrain_](float x, float z) {
    return std::max(terrain->HeightAt({x, z}), 0.0f);
  };

  Rng rng(seed_);
  // Has to come before the colliders, the shade map and the scenery, which all read the props.
  props_ = Scatter::Plan(style_, *terrain_, reserved_, thickets_, rng.Next());
  SceneObject& ground = root.AddChild("Ground", {Terrain::kFieldMin.x, 0, Terrain::kFieldMin.y});
  ground.SetLayer(kGroundLayer);
  ground.Add<Collider>(HeightFieldShape{terrain_->Field()});
  for (const Prop& prop : props_) AddCollider(root, prop);
  AddFence(root, Stand());

  Scenery scenery(style_, sky, terrain_,
                  std::make_shared<ShadeMap>(props_, sky.air.towardSun, viewpoints_, rng.Next()));
  AddSkyline(scenery, rng);
  AddHeavens(scenery, rng);
  AddProps(scenery, props_, viewpoints_);
  AddGround(scenery, rng);
  AddLake(scenery, rng);
  AddMeadow(scenery, viewpoints_, rng);
  // Comes after everything has been added to the scenery, which is only now handed to the scene.
  scenery.MoveInto(root);

  AddDrift(root, night ? style_.nightDrift : style_.dayDrift, OnGround(0, kFenceRadius));
  AddFillLight(root, night ? "AnimalLight" : "Fill light", night ? kNightFill : kDayFill);
  return root;
}

}  // namespace content
