// Gives a weapon the controller of its mechanism, with the clips, sounds and moving parts that go with it.
#pragma once

#include "content/weapons/WeaponTable.h"
#include "platform/scene/SceneObject.h"

class WeaponController;

namespace content {

struct WeaponInHand {
  /// Has the animation, and gets the controller.
  SceneObject& object;
  /// The model's frame, with its parts below it.
  SceneObject& gun;
  SceneObject& eye;
  const WeaponRow& row;
  const WeaponModel& model;
  bool hasScopeOverlay;
};

WeaponController& AddMechanism(const WeaponInHand& weapon);

}  // namespace content
