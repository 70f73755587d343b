// Lets the player's feet shove loose things aside.
#pragma once

#include "platform/scene/Component.h"

class pushbodies : public Component {
 public:
  float pushPower = 2;

  void OnControllerHit(const ControllerHit& hit) override;
};
