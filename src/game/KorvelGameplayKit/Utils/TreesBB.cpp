/*
 * Turns the object about the vertical axis to face the main camera, once per call.
 */
#include "game/KorvelGameplayKit/Utils/TreesBB.h"

#include "platform/core/Log.h"
#include "platform/rendering/Camera.h"
#include "platform/scene/SceneObject.h"

void TreesBB::RotateTrees() {
  const auto camera = Camera::Main();
  mainCameraTransform = camera ? &camera->Object() : nullptr;
  if (!mainCameraTransform) {
    Log::Warning("Main Camera not found. Ensure there is a camera tagged as 'MainCamera'.");
    return;
  }
  Vec3 toCamera = mainCameraTransform->Position() - Object().Position();
  // Dropping the height keeps the tree upright; a camera straight above leaves no direction, so
  // nothing turns.
  toCamera.y = 0;
  if (Normalized(toCamera) != kZero) Object().SetForward(toCamera);
}
