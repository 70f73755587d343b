/*
 * Copies the main camera's pose on each frame, and holds the last one while there is no main
 * camera.
 */
#include "content/levels/StandInCamera.h"

#include "content/Layers.h"
#include "platform/rendering/Camera.h"
#include "platform/scene/SceneObject.h"

namespace content {

void StandInCamera::Add(Vec3 eye) {
  SceneObject& object = SceneObject::Create("Stand-in camera");
  object.SetPosition(eye);
  object.Add<StandInCamera>();
  auto& camera = object.Add<Camera>();
  camera.depth = -100;
  camera.fieldOfView = 65;
  // Paused animals would tread on the spot.
  camera.cullingMask = kWorldView & ~MaskOf(kAnimalLayer, kHitZoneLayer);
}

void StandInCamera::OnFrame() {
  if (const auto main = Camera::Main()) {
    // Only the pose is copied; the field of view stays at 65, whatever the main camera's is.
    Object().SetPosition(main->Object().Position());
    Object().SetRotation(main->Object().Rotation());
  }
}

}  // namespace content
