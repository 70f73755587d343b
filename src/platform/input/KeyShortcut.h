// Lets a key click the control on the same object, whenever a pointer could click it.
//
// When several such controls show, only the topmost answers, so one press closes one popup. A press
// belongs to the control that was topmost on the screen the player saw as the key went down: a control
// that has appeared since, even in the same frame, never sees it.
#pragma once

#include "platform/input/Input.h"
#include "platform/scene/Component.h"

class KeyShortcut : public Component {
 public:
  explicit KeyShortcut(Key shortcut = Key::Escape) : key(shortcut) {}

  Key key;

  /// The key went down in this frame and no control was there to take it.
  static bool WasPressedInVain(Key key);

  /// For the engine, beside the pointer events.
  static void RunAll();
  /// For the engine, once a frame is drawn: notes which control each key would click.
  static void NoteTargets();

 protected:
  void OnEnable() override { seat_.Take(*this); }
  void OnDisable() override { seat_.Leave(); }

 private:
  /// Most frames show no shortcut, and then need no search for one.
  Roster<KeyShortcut>::Seat seat_;
};
