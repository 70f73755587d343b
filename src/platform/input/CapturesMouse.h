// Marks play: while one of these is live, the mouse is captured, unless the player uses the touch screen,
// the app is paused or out of focus, or something `FreesMouse`.
#pragma once

#include "platform/scene/Component.h"

class CapturesMouse : public Component {
 public:
  static bool IsAnyLive() { return Roster<CapturesMouse>::Count() > 0; }

 protected:
  void OnEnable() override { seat_.Take(*this); }
  void OnDisable() override { seat_.Leave(); }

 private:
  Roster<CapturesMouse>::Seat seat_;
};
