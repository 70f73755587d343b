// The set on which the store shows its weapons: a stone plinth in a misty wood, with its own camera and
// light.
#pragma once

#include <vector>

#include "platform/scene/Template.h"

namespace content {

struct Showroom {
  Ref<SceneObject> camera;
  /// Carries the weapons, one model for each.
  Ref<SceneObject> turntable;
  std::vector<Ref<SceneObject>> weapons;
};

/// Where the turntable appears, in design units from the middle of a screen of any shape.
inline constexpr Vec2 kTurntableOnScreen{-200, 50};

Showroom AddShowroom(SceneObject& parent, int weaponCount);
/// A burst of golden sparks.
Template PurchaseSparks();

}  // namespace content
