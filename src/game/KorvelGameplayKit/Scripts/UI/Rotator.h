// Turns a 3D showpiece: slowly by itself, or by a drag across the UI element that carries this.
#pragma once

#include <cstdint>

#include "platform/scene/SceneObject.h"
#include "platform/ui/PointerHandler.h"

namespace Korvel {

enum class RotationAxis : int32_t { AROUND_X, AROUND_Y, AROUND_Z };

class Rotator : public PointerHandler {
 public:
  RotationAxis rotationAxis = RotationAxis::AROUND_Y;
  /// Each optional.
  Ref<SceneObject> objectToRotate, objectToRotate2;
  /// Degrees a second: while dragged, and while left alone.
  float rotateSpeed = 0;
  float autoRotationSpeed = 5;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  void OnFrame() override;

 private:
  Vec3 Axis() const;
  void Turn(Vec3 axis, float degrees);

  bool pressed = false;
  Vec2 lastPosition{0, 0};
  float firstTapTime = 0;
};

}  // namespace Korvel
