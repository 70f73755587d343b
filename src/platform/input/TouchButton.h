// An on-screen button that holds one of the player's actions.
#pragma once

#include "platform/input/TouchControls.h"
#include "platform/ui/PointerHandler.h"

class TouchButton : public PointerHandler {
 public:
  TouchAction action = TouchAction::Fire;
  /// Stays down until it is pressed again: two thumbs cannot hold aim, look and fire at once.
  bool latches = false;
  /// Optional; shown while the button is down.
  Ref<SceneObject> highlight;

  void OnPointerDown(const PointerEvent&) override { Hold(!latches || !held_); }
  void OnPointerUp(const PointerEvent&) override { Hold(latches && held_); }

 protected:
  void OnEnable() override { Hold(false); }
  void OnDisable() override { Hold(false); }

 private:
  void Hold(bool held);

  bool held_ = false;
};
