// The camera work of a followed shot, on the object of the bullet's own camera.
//
// Game time hardly moves in the first seconds, so this runs on real time: it starts ahead of the bullet,
// looking back at the hunter, swings round it, and settles behind it with a long lens on the quarry.
#pragma once

#include "platform/scene/SceneObject.h"

class Bullet;

namespace content {

class BulletShowpiece : public Component {
 public:
  Ref<Bullet> bullet;
  /// Turns about the line of flight.
  Ref<SceneObject> spinner;
  /// One unit long behind the bullet; it is stretched as the bullet gets away.
  Ref<SceneObject> wake;
  /// Optional: activated as the show begins.
  Ref<SceneObject> blast;
  /// What the camera circles, in the bullet's frame, and from how far.
  Vec3 focus = kZero;
  float distance = 0.4f;
  float orbitSeconds = 3.4f;

 protected:
  void OnEnable() override;
  void OnFrame() override;

 private:
  void Frame();

  float elapsed_ = 0;
  Vec3 start_ = kZero;
};

}  // namespace content
