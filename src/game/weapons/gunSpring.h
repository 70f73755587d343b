// Weapon sway: the model lags behind a turn of the view and springs back.
#pragma once

#include "platform/scene/SceneObject.h"

class gunSpring : public Component {
 public:
  /// The objects whose yaw and whose pitch it follows.
  Ref<SceneObject> yrotator, xrotator;
  float rotateamount = 10;
  float speed = 1;
  float VelocityThreshold = 0.01f;
  float PositionThreshold = 0.01f;

 protected:
  void OnFirstFrame() override { startRotation = Object().LocalEuler(); }
  void OnFrame() override;

 private:
  struct Spring {
    float position = 0;
    float velocity = 0;
    float lastAngle = 0;
  };

  /// Returns the sway in degrees.
  float Follow(Spring& spring, float angle) const;

  Vec3 startRotation = kZero;
  Spring yaw_, pitch_;
};
