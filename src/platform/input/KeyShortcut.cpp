#include "platform/input/KeyShortcut.h"

#include <array>
#include <deque>

#include "platform/core/Guard.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/Ui.h"

namespace {

/// Presses that waited longer than this behind earlier ones of their key are dropped: what they were
/// meant for is long gone.
constexpr size_t kFramesRemembered = 8;

/// What each key would have clicked on the screen as one frame left it.
struct Targets {
  int frame = 0;
  std::array<Ref<SceneObject>, static_cast<size_t>(Key::MouseLeft)> byKey;
  /// Also when that control has been destroyed since: its press is not one made in vain.
  std::array<bool, static_cast<size_t>(Key::MouseLeft)> taken{};
};

struct State {
  /// The latest frame last.
  std::deque<Targets> seen;
  /// The keys of this frame that had a control to go to.
  std::vector<Key> claimed;
};

ClassWide<State> state;

bool HasLiveShortcut(const SceneObject& object, Key key) {
  const auto shortcut = object.Get<KeyShortcut>();
  return shortcut && shortcut->key == key && shortcut->Answers();
}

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

/// The screen as it was when the key went down, if that frame is still remembered.
const Targets* SeenAtPress(Key key) {
  const auto& seen = state->seen;
  const auto found = std::ranges::find(seen, Input::FrameOfPress(key), &Targets::frame);
  return found == seen.end() ? nullptr : &*found;
}

/// What the press was meant for has been forgotten, so it does nothing at all.
bool IsTooOld(Key key) {
  return Input::FrameNumber() - Input::FrameOfPress(key) > static_cast<int>(kFramesRemembered);
}

void Answer(Key key) {
  const Targets* seen = SeenAtPress(key);
  const auto index = static_cast<size_t>(key);
  if (!seen && IsTooOld(key)) state->claimed.push_back(key);
  if (!seen || !seen->taken[index]) return;
  state->claimed.push_back(key);
  const Ref<SceneObject> target = seen->byKey[index];
  if (!target) return;
  // It must still be there to be pressed; whatever covers it now came too late for this press.
  const auto controls =
      Ui::PressableControls([&](const SceneObject& object) { return &object == target.Get(); });
  if (!controls.empty() && HasLiveShortcut(*target, key)) Click(controls.back());
}

}  // namespace

bool KeyShortcut::WasPressedInVain(Key key) {
  return Input::WasPressed(key) && std::ranges::count(state->claimed, key) == 0;
}

void KeyShortcut::RunAll() {
  state->claimed.clear();
  for (int code = 0; code < static_cast<int>(Key::MouseLeft); ++code) {
    if (const auto key = static_cast<Key>(code); Input::WasPressed(key)) Answer(key);
  }
}

void KeyShortcut::NoteTargets() {
  Targets targets{.frame = Input::FrameNumber()};
  if (Roster<KeyShortcut>::Count() > 0) {
    const auto controls = Ui::PressableControls([](const SceneObject& object) {
      const auto shortcut = object.Get<KeyShortcut>();
      return shortcut && shortcut->Answers();
    });
    // From the bottom to the top, so the topmost of each key is the last one written.
    for (const Ui::Control& control : controls) {
      const auto key = static_cast<size_t>(control.object->Get<KeyShortcut>()->key);
      if (key >= targets.byKey.size()) continue;
      targets.byKey[key] = control.object;
      targets.taken[key] = true;
    }
  }
  auto& seen = state->seen;
  seen.push_back(targets);
  if (seen.size() > kFramesRemembered) seen.pop_front();
}
