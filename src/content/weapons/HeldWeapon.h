// Puts a weapon in the hunter's hands: its model, clips and sounds, and the controller that works them.
#pragma once

#include "platform/scene/SceneObject.h"

class Camera;

namespace content {

/// The parts of the player's rig that a weapon works with.
struct RigParts {
  SceneObject& player;
  /// The main camera's object.
  SceneObject& eye;
  Camera& weaponCamera;
  SceneObject& rayfirer;
  SceneObject& knife;
  SceneObject& grenadeThrower;
};

/// Returns the weapon's object, inactive until the selector draws it. `mount` is at the eye.
SceneObject& AddHeldWeapon(SceneObject& mount, int weapon, const RigParts& rig);

}  // namespace content
