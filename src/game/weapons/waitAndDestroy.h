// Removes its object after a while: for puffs of dust and the like.
#pragma once

#include "platform/scene/SceneObject.h"

class waitAndDestroy : public Component {
 public:
  float waitTime = 0;

 protected:
  void OnFirstFrame() override { Object().DestroyAfter(waitTime); }
};
