// Lets a key click the control on the same object, whenever a pointer could click it.
//
// When several such controls show, only the topmost answers, so one press closes one popup. A press
// belongs to the control that was topmost on the screen the player saw as the key went down: a control
// that has appeared since, even in the same frame, never sees it.
#pragma once

#include <functional>

#include "platform/input/Input.h"
#include "platform/scene/Component.h"

class KeyShortcut : public Component {
 public:
  explicit KeyShortcut(Key shortcut = Key::Escape) : key(shortcut) {}

  Key key;
  /// When set, the key clicks only while this holds, asked as it goes down and again as it would click;
  /// otherwise the key passes the control by, as if it were not there. A finger or the mouse still can.
  std::function<bool()> when;

  /// The key went down in this frame and no control was there to take it.
  static bool WasPressedInVain(Key key);

  /// For the engine, beside the pointer events.
  static void RunAll();
  /// For the engine, once a frame is drawn: notes which control each key would click.
  static void NoteTargets();

  /// Whether the key may click this control now.
  bool Answers() const { return IsLive() && (!when || when()); }

 protected:
  void OnEnable() override { seat_.Take(*this); }
  void OnDisable() override { seat_.Leave(); }

 private:
  /// Most frames show no shortcut, and then need no search for one.
  Roster<KeyShortcut>::Seat seat_;
};
