// A pointer handler for content: it passes what it is told on to listeners.
#pragma once

#include "platform/core/Event.h"
#include "platform/ui/PointerHandler.h"

class PointerEvents : public PointerHandler {
 public:
  Event<> onDown;
  Event<> onDrag;

  void OnPointerDown(const PointerEvent&) override { onDown.Raise(); }
  void OnDrag(const PointerEvent&) override { onDrag.Raise(); }
  bool TakesDrags() const override { return true; }
};
