/*
 * Turns a camera into the numbers that culling asks for. The constructor works out the eye, the
 * frustum, the magnification and the spread once, so a `CameraReach` is a snapshot that does not
 * follow a camera which moves or zooms later. `WorldBounds` gives a renderer's box in the form
 * that `Reaches` tests.
 */
#include "platform/rendering/CameraReach.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "platform/animation/Armature.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/Renderer.h"
#include "platform/scene/SceneObject.h"

namespace {

/// The view that draw distances are set for.
constexpr float kNakedEyeFov = 65;

Pose EyeOf(const Camera& camera) { return {camera.Object().Position(), camera.Object().Rotation()}; }

}  // namespace

// At 0 or 180 degrees the tangent of half the angle would be nought or without bound, and both the
// projection and the magnification depend on it.
float OpeningOf(const Camera& camera) { return Radians(std::clamp(camera.fieldOfView, 1.0f, 179.0f)); }

Mat4 ProjectionOf(const Camera& camera) {
  const Vec2 size = camera.ViewSize();
  return glm::perspectiveLH_NO(OpeningOf(camera), size.x / size.y, camera.nearClip, camera.farClip);
}

bool IsSkinned(const Renderer& renderer) {
  return !renderer.mesh->restPoses.empty() && (!renderer.bones.empty() || renderer.armature);
}

std::optional<Pose> BoneInWorld(const Renderer& renderer, int bone) {
  if (bone < 0) return std::nullopt;
  // An armature takes precedence: a bone past its count gives null and does not fall back on
  // `bones`.
  if (const Armature* armature = renderer.armature.Get()) {
    if (bone < armature->BoneCount()) return armature->WorldPose(bone);
    return std::nullopt;
  }
  if (static_cast<size_t>(bone) >= renderer.bones.size() || !renderer.bones[bone]) return std::nullopt;
  return renderer.bones[bone]->WorldPose();
}

OrientedBox WorldBounds(const Renderer& renderer) {
  const Bounds& local = renderer.mesh->GetBounds();
  const Pose& pose = renderer.Object().WorldPose();
  // The absolute value keeps a mirroring scale from making the half-size negative. For a skinned
  // mesh a half-size of (1, 2, 2), 3 long, becomes 6 on every axis.
  const Vec3 half = glm::abs(local.Size() * 0.5f * pose.scale);
  // Bones can carry a vertex about as far as the whole body is long: a rearing bear, a fallen stag.
  return {pose.Apply(local.Center()), pose.rotation, IsSkinned(renderer) ? Vec3(2 * Length(half)) : half};
}

CameraReach::CameraReach(const Camera& camera)
    : eye_(EyeOf(camera).position),
      frustum_(ProjectionOf(camera) * glm::inverse(EyeOf(camera).Matrix())),
      magnification_(std::max(std::tan(Radians(kNakedEyeFov) / 2) / std::tan(OpeningOf(camera) / 2), 1.0f)),
      spread_(std::tan(OpeningOf(camera) / 2)) {}

float CameraReach::Share(float size, float distance) const {
  // Nearer than this, anything fills the picture.
  constexpr float kClose = 0.01f;
  return size / (2 * std::max(distance, kClose) * spread_);
}

std::optional<float> CameraReach::Reaches(const OrientedBox& box, float drawDistance) const {
  const float distance = box.DistanceTo(eye_);
  // At 20 degrees the magnification is about 3.6, so a draw distance of 100 reaches 360. It is
  // never below 1, so a wide view does not shorten it.
  if (distance > drawDistance * magnification_ || !frustum_.Touches(box)) return std::nullopt;
  return distance;
}
