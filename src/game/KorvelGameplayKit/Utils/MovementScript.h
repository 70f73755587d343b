// Makes an object of a set piece wander about on its character controller.
#pragma once

#include "platform/scene/Component.h"

class CharacterController;

class MovementScript : public Component {
 public:
  float speed = 3;
  /// Degrees a second.
  float rotationSpeed = 720;
  /// How far a new target may be, along x and along z.
  float moveRange = 10;

  void SetRandomTargetPosition();
  void MoveTowardsTarget();

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  Ref<CharacterController> characterController;
  Vec3 targetPosition = kZero;
};
