// Turns the weapon to show its flank while it is carried, and squares it up as it comes to the eye.
#pragma once

#include "platform/scene/SceneObject.h"

class WeaponController;

namespace content {

class HipCant : public Component {
 public:
  Ref<WeaponController> weapon;
  /// At the hip, in degrees.
  Vec3 cant = kZero;

 protected:
  void OnFrame() override;
};

}  // namespace content
