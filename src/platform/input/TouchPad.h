// An area in which a dragged finger turns the view. On a button, it lets the thumb aim while it presses.
#pragma once

#include "platform/ui/PointerHandler.h"

class TouchPad : public PointerHandler {
 public:
  void OnDrag(const PointerEvent& event) override;
  bool TakesDrags() const override { return true; }
};
