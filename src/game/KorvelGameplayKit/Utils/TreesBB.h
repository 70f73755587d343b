// A designer's tool that turns the flat picture of a tree toward the main camera.
#pragma once

#include "platform/scene/Component.h"

class TreesBB : public Component {
 public:
  void RotateTrees();

 private:
  Ref<SceneObject> mainCameraTransform;
};
