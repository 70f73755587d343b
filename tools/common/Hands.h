// A player's hands on the mouse and keyboard. Everything here posts input and returns; the game sees it
// over the next frames.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/input/Input.h"
#include "platform/ui/Ui.h"

namespace Hands {

/// Frames from posting a click or a key stroke until the game has seen all of it.
inline constexpr int kGestureFrames = 3;

/// The topmost control of that name that a pointer could press now.
std::optional<Ui::Control> Find(std::string_view name);

/// The cross of an ad or of another service's card, if one is up.
std::optional<Ui::Control> ServiceCross();
/// The names of all that could be pressed now, for the report of a run that is stuck.
std::string WithinReach();

void Click(Vec2 position);
/// Clicks the control of that name; false when there is none to press.
bool Press(std::string_view name);
/// Clicks the `ServiceCross`; false when there is none.
bool CloseServiceCard();
void Stroke(Key key);
/// Presses or releases a key, unless it is that way already.
void Hold(Key key, bool down);

}  // namespace Hands
