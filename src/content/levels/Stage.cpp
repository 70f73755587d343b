/*
 * Tries seven bearings around the lake's, keeps the most level spot it finds near the shore, faces
 * it toward the water and reserves the view. Places are then worked out in that spot's own frame,
 * so the actors and cameras of a set piece share one set of local coordinates. A set piece comes
 * first, and its actors and camera are added beneath it.
 */
#include "content/levels/Stage.h"

#include <limits>

#include "content/Layers.h"
#include "content/levels/Field.h"
#include "platform/animation/Animation.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/Light.h"

namespace content {
namespace {

/// Far beyond the herds, and near enough to the water to see it.
constexpr float kToShore = 15;
constexpr float kClearing = 13;
constexpr float kCameraDepth = 5;
constexpr float kFieldOfView = 38;

Vec3 NearShore(const Land& land, float bearing) {
  float distance = Land::kDryRadius - kToShore;
  // Stops at the first spot that is not dry by this margin, or where the field ends, so a bearing
  // that meets no water still yields a place.
  while (distance < Land::kFieldRadius && land.IsDry(land.AtBearing(bearing, distance), kToShore))
    distance += 2;
  return land.AtBearing(bearing, distance);
}

float Unevenness(const Land& land, Vec3 center) {
  float sum = 0;
  for (const Vec2 offset : {Vec2(-3, 0), Vec2(3, 0), Vec2(0, 3), Vec2(0, -3), Vec2(0, -7)}) {
    sum += std::abs(land.HeightAt(center.x + offset.x, center.z + offset.y) - center.y);
  }
  return sum;
}

}  // namespace

Stage::Stage(Land& land, TimeOfDay time) : land_(land), time_(time) {
  float least = std::numeric_limits<float>::max();
  for (const float aside : {-9.0f, -6.0f, -3.0f, 0.0f, 3.0f, 6.0f, 9.0f}) {
    const Vec3 candidate = NearShore(land, BearingOf(land.Lake()) + aside);
    const float unevenness = Unevenness(land, candidate);
    if (unevenness >= least) continue;
    least = unevenness;
    origin_.position = candidate;
  }
  // The heading runs from the chosen spot to the lake, so the position must be settled first.
  origin_.rotation = AngleAxis(BearingOf(land.Lake() - origin_.position), kUp);
  land.ReserveClearing(origin_.position, kClearing);
  land.ReserveCorridor(origin_.position, land.Lake(), kClearing / 2);
  land.Dress(origin_.position);
}

Vec3 Stage::Ground(Vec2 place) const {
  const Vec3 world = origin_.Apply({place.x, 0, place.y});
  return origin_.Unapply(land_.OnGround(world.x, world.z));
}

SceneObject& Stage::AddSetPiece(SceneObject& parent, std::string name) const {
  SceneObject& piece = parent.AddChild(std::move(name));
  piece.SetLayer(kAnimalLayer);
  piece.SetLocalPose(origin_);
  return piece;
}

// The slope is measured between neighbours one unit to each side. If the ground rises 0.2 across
// those two units, the cross product is (-0.4, 4, 0), which leans the actor away from the rise;
// swapping its operands would turn the actor upside down. Build the actor's children beforehand,
// since the layer is set on the whole tree.
void Stage::Put(SceneObject& actor, Vec2 place, float heading) const {
  const Vec3 across = Ground(place + Vec2(1, 0)) - Ground(place - Vec2(1, 0));
  const Vec3 away = Ground(place + Vec2(0, 1)) - Ground(place - Vec2(0, 1));
  actor.SetLayerOfTree(kAnimalLayer);
  actor.SetLocalPosition(Ground(place));
  actor.SetLocalRotation(FromToRotation(kUp, Normalized(glm::cross(away, across))) * AngleAxis(heading, kUp));
}

void Stage::AddCamera(SceneObject& setPiece, const Shot& shot) const {
  SceneObject& boom = setPiece.AddChild("Boom", shot.focus);
  const Quat from = FromEuler({shot.pitch, shot.fromYaw, 0});
  const Quat to = FromEuler({shot.pitch, shot.toYaw, 0});
  boom.SetLocalRotation(from);
  auto& swing = boom.Add<Animation>();
  swing.playAutomatically = true;
  swing.defaultClip = std::make_shared<AnimationClip>(AnimationClip{
      .name = "swing",
      .length = 2 * shot.seconds,
      .looping = true,
      .tracks = {{.rotation = {{0, from}, {shot.seconds, to}, {2 * shot.seconds, from}}, .eased = true}}});

  auto& camera = boom.AddChild("Camera", {shot.offCentre, 0, -shot.distance}).Add<Camera>();
  camera.depth = kCameraDepth;
  camera.fieldOfView = kFieldOfView;
  camera.cullingMask = kWorldView;

  // Hanging from the boom, the lamp swings with the camera and lights the actors from the same
  // side of the picture throughout.
  auto& lamp = boom.AddChild("Lamp").Add<Light>();
  lamp.Object().SetLocalEuler({22, -30, 0});
  lamp.type = LightType::Directional;
  lamp.color = Rgb(0xffdcae);
  lamp.intensity = time_ == TimeOfDay::Night ? 0.3f : 0.2f;
  lamp.cullingMask = MaskOf(kAnimalLayer);
}

}  // namespace content
