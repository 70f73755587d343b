// Swings a showcase camera slowly from side to side, for ever.
#pragma once

#include "platform/scene/SceneObject.h"

namespace Korvel {

class AnimalViewCamRotator : public Component {
 public:
  /// Degrees a second.
  float rotateSpeed = 1;

 protected:
  void OnFirstFrame() override { StartSequence(Rotate()); }

 private:
  Sequence Rotate();
};

}  // namespace Korvel
