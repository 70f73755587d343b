/*
 * Keeps cameras in the rosters while they are enabled, picks the main one out of them, and maps
 * world points to pixels by the vertical field of view.
 */
#include "platform/rendering/Camera.h"

#include "platform/application/Application.h"
#include "platform/rendering/RenderTexture.h"
#include "platform/scene/SceneObject.h"

Ref<Camera> Camera::Main() {
  Camera* first = nullptr;
  Roster<Camera, IsMain>::ForEach([&](Camera& camera) {
    if (!first) first = &camera;
  });
  return first;
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  constexpr float kLeastDepth = 1e-4f;
  const Vec3 local = glm::conjugate(Object().Rotation()) * (point - Object().Position());
  const Vec2 half = ViewSize() * 0.5f;
  // Keeps the division finite for a point level with the eye. Farther behind, the depth stays
  // negative and mirrors x and y, so check z before using them.
  const float ahead = std::abs(local.z) < kLeastDepth ? kLeastDepth : local.z;
  const float pixelsPerUnit = half.y / (std::tan(Radians(fieldOfView) / 2) * ahead);
  return {half + Vec2(local) * pixelsPerUnit, local.z};
}

Vec2 Camera::ViewSize() const {
  return targetTexture ? Vec2(targetTexture->Width(), targetTexture->Height()) : Screen::Size();
}

void Camera::OnEnable() {
  seat_.Take(*this);
  if (Object().Tag() == kMainTag) mainSeat_.Take(*this);
}

void Camera::OnDisable() {
  seat_.Leave();
  mainSeat_.Leave();
}
