// Puts an animal's looping gaits out of step with its neighbours', or a herd would march like soldiers.
#pragma once

#include "platform/scene/Component.h"

namespace content::animals {

class OwnRhythm : public Component {
 protected:
  /// By now it stands where it was spawned, which is all that tells it from the others.
  void OnFirstFrame() override;
};

}  // namespace content::animals
