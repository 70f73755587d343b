// The on-screen stick that walks the player. It is as large as its rectangle.
#pragma once

#include "platform/ui/PointerHandler.h"

class TouchStick : public PointerHandler {
 public:
  /// A centred child that follows the thumb.
  Ref<SceneObject> knob;

  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnPointerUp(const PointerEvent&) override { Deflect({0, 0}); }
  void OnDrag(const PointerEvent& event) override;
  bool TakesDrags() const override { return true; }

 protected:
  void OnDisable() override { Deflect({0, 0}); }

 private:
  void Deflect(Vec2 deflection);
};
