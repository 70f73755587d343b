// Lets a key click the control on the same object, whenever a pointer could click it.
//
// When several such controls show, only the topmost answers, so one press closes one popup.
#pragma once

#include "platform/input/Input.h"
#include "platform/scene/Component.h"

class KeyShortcut : public Component {
 public:
  explicit KeyShortcut(Key shortcut = Key::Escape) : key(shortcut) {}

  Key key;

  /// The key went down in this frame and no control took it.
  static bool WasPressedInVain(Key key);

  /// For the engine, beside the pointer events.
  static void RunAll();
};
