/*
 * Turns a player's gestures into posted input events, finding controls by name among those that
 * can be pressed now.
 */
#include "tools/common/Hands.h"

#include "platform/ui/Canvas.h"

namespace Hands {

std::optional<Ui::Control> Find(std::string_view name) {
  const auto controls = Ui::PressableControls();
  // Searched from the back, so of several controls with one name the last listed wins.
  const auto found = std::find_if(controls.rbegin(), controls.rend(),
                                  [name](const Ui::Control& control) { return control.name == name; });
  if (found == controls.rend()) return std::nullopt;
  return *found;
}

std::string WithinReach() {
  std::string report = "within reach:";
  for (const Ui::Control& control : Ui::PressableControls()) report += " [" + control.name + "]";
  return report;
}

void Click(Vec2 position) {
  // The pointer has to be in place before the button goes down, or the press would land where it
  // was.
  Input::PostMousePosition(position);
  Stroke(Key::MouseLeft);
}

bool Press(std::string_view name) {
  const auto control = Find(name);
  if (control) Click(control->position);
  return control.has_value();
}

std::optional<Ui::Control> ServiceCross() {
  auto cross = Find("Close");
  // Only the topmost "Close" is considered: if it belongs to the game's own screen, there is no
  // service cross.
  if (cross && !cross->object->GetInParents<Canvas>()->isServiceOverlay) cross.reset();
  return cross;
}

bool CloseServiceCard() {
  const auto cross = ServiceCross();
  if (cross) Click(cross->position);
  return cross.has_value();
}

void Stroke(Key key) {
  Input::PostKey(key, true);
  Input::PostKey(key, false);
}

void Hold(Key key, bool down) {
  if (Input::IsHeld(key) != down) Input::PostKey(key, down);
}

}  // namespace Hands
