// Keeps the land on the screen while the player's rig is hidden, behind the pause and failure screens. It
// follows the main camera, lies under every other one, and so is drawn only when no other is.
#pragma once

#include "platform/scene/Component.h"

namespace content {

class StandInCamera : public Component {
 public:
  /// Adds one to the scene, at `eye` until there is a main camera to follow.
  static void Add(Vec3 eye);

 protected:
  void OnFrame() override;
};

}  // namespace content
