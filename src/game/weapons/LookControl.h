// What turning the body and tilting the view have in common: how far a look input turns them in a frame.
#pragma once

#include "platform/scene/Component.h"

class PlayerInput;

class LookControl : public Component {
 public:
  Ref<PlayerInput> playerInput;
  float speed = 1;
  float smooth = 0.5f;

 protected:
  /// Degrees for this frame. First sets `sensitivity` to what the player chose for the hip or for aiming.
  float Turn(float lookInput, float& sensitivity);
};
