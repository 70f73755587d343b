// The base of every component that answers a finger or the mouse within its object's `UiRect`.
//
// A press goes to the topmost element under the pointer, and every live handler on that object is told.
// Each finger is followed on its own.
#pragma once

#include "platform/scene/Component.h"

struct PointerEvent {
  /// As `Pointer::id`.
  int pointerId = 0;
  /// On the screen, in pixels.
  Vec2 position{0, 0};
  /// The travel since the last event, in pixels.
  Vec2 delta{0, 0};
};

class PointerHandler : public Component {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  /// Follows every down, wherever the pointer is by then, also when the handler has been hidden meanwhile.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// After the up, when the pointer is still over the object.
  virtual void OnPointerClick(const PointerEvent&) {}
  /// In every frame in which the pressed pointer moves. Only for a handler that `TakesDrags`.
  virtual void OnDrag(const PointerEvent&) {}
  /// The wheel turned over the object or a descendant. Only for a handler that `TakesDrags`.
  virtual void OnWheel(float /*notches*/) {}

  /// A drag that begins on an object that takes none passes to the nearest ancestor that does, and is then
  /// no click any more.
  virtual bool TakesDrags() const { return false; }
  /// Whether a press would do anything now.
  virtual bool IsUsable() const { return true; }
};
