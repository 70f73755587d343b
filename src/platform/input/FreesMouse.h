// Put on a popup that can appear during play: while it is live, the mouse is not captured.
#pragma once

#include "platform/scene/Component.h"

class FreesMouse : public Component {
 public:
  static bool IsAnyLive() { return Roster<FreesMouse>::Count() > 0; }

 protected:
  void OnEnable() override { seat_.Take(*this); }
  void OnDisable() override { seat_.Leave(); }

 private:
  Roster<FreesMouse>::Seat seat_;
};
