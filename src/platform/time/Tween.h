// Moves and scalings that play out by themselves, in game time.
//
//   Tween::Move(coin, counter.Position(), 0.6f).After(0.1f).With(Ease::InBack).Then([=] { ... });
#pragma once

#include <functional>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class SceneObject;

enum class Ease { Linear, OutQuad, InBack };

/// Where an eased motion is at `t` in 0..1.
float Eased(Ease ease, float t);

/// A tween starts from where its object is when its delay is over, and ends with the object. The
/// reference that `Move` and `Scale` return is only for setting it up.
class Tween {
 public:
  /// To a world position.
  static Tween& Move(SceneObject& object, Vec3 to, float seconds);
  /// To a local scale.
  static Tween& Scale(SceneObject& object, Vec3 to, float seconds);

  Tween& After(float delay);
  Tween& With(Ease ease);
  Tween& Then(std::function<void()> onComplete);

  /// For the engine.
  static void AdvanceAll();

 private:
  enum class Property { Position, Scale };

  static Tween& Start(SceneObject& object, Property property, Vec3 to, float seconds);
  /// False once there is nothing more to do.
  bool Advance();

  Ref<SceneObject> object_;
  Property property_ = Property::Position;
  Vec3 from_ = kZero;
  Vec3 to_ = kZero;
  float seconds_ = 0;
  float elapsed_ = 0;
  bool begun_ = false;
  Ease ease_ = Ease::OutQuad;
  std::function<void()> onComplete_;
};
