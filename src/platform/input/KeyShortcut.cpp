#include "platform/input/KeyShortcut.h"

#include "platform/core/Guard.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/Ui.h"

namespace {

/// The keys that clicked a control in this frame.
ClassWide<std::vector<Key>> answered;

void Click(const Ui::Control& control) {
  const PointerEvent event{.pointerId = Pointer::kMouse, .position = control.position};
  // The whole gesture, because some buttons act on the press. Each may hide the control for the next.
  const auto handlers = control.object->GetAllInChildren<PointerHandler>();
  for (const auto step :
       {&PointerHandler::OnPointerDown, &PointerHandler::OnPointerUp, &PointerHandler::OnPointerClick}) {
    for (const auto& handler : handlers) {
      if (&handler->Object() != control.object.Get() || !handler->IsEnabled()) continue;
      Guard(handler.Get(), "a key's click", [&] { (*handler.*step)(event); });
    }
  }
}

void Answer(Key key) {
  const auto controls = Ui::PressableControls();
  const auto topmost = std::find_if(controls.rbegin(), controls.rend(), [key](const Ui::Control& control) {
    const auto shortcut = control.object->Get<KeyShortcut>();
    return shortcut && shortcut->IsLive() && shortcut->key == key;
  });
  if (topmost == controls.rend()) return;
  answered->push_back(key);
  Click(*topmost);
}

}  // namespace

bool KeyShortcut::WasPressedInVain(Key key) {
  return Input::WasPressed(key) && std::ranges::count(*answered, key) == 0;
}

void KeyShortcut::RunAll() {
  answered->clear();
  for (int code = 0; code < static_cast<int>(Key::MouseLeft); ++code) {
    if (const auto key = static_cast<Key>(code); Input::WasPressed(key)) Answer(key);
  }
}
