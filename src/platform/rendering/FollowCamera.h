// A chase camera: at each physics step it moves part of the way to its place beside the target, and looks
// at the target.
#pragma once

#include "platform/scene/Component.h"

class FollowCamera final : public Component {
 public:
  Ref<SceneObject> target;
  /// From the target, along the world's axes.
  Vec3 generalOffset = kZero;
  /// The share of the way that one step covers.
  float catchUp = 0.1f;

 protected:
  void OnPhysicsStep() override;
};
