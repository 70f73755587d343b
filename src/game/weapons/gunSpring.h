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
  /// One step of a spring that a turn of `turnedBack` degrees has pulled at.
  void Swing(float& position, float& velocity, float turnedBack) const;

  Vec3 startRotation = kZero;
  /// For the yaw and for the pitch: the spring's stretch, its velocity, and the angle that it last saw.
  float yposition = 0, y = 0, oldY = 0;
  float xposition = 0, x = 0, oldX = 0;
};
