/*
 * Merges the on-screen controls with the mouse and keyboard into named axes and buttons. Screen
 * input is stored as it arrives, while the desk's is asked of `Input` at each query and counts
 * only when the controls are live and the mouse is captured. BeginFrame decides the capture, drops
 * the last frame's look and presses, and moves the smoothed axes on.
 */
#include "platform/input/TouchControls.h"

#include <array>

#include "platform/application/Application.h"
#include "platform/core/ClassWide.h"
#include "platform/input/CapturesMouse.h"
#include "platform/input/FreesMouse.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"

namespace TouchControls {
namespace {

/// Full deflections a second. Quick, because the player walks at full speed until an axis is back at 0.
constexpr float kSmoothingRate = 14;

struct Binding {
  TouchAction action;
  std::string_view button;
  Key key;
};

constexpr Binding kBindings[] = {
    {TouchAction::Fire, "Fire1", Key::MouseLeft}, {TouchAction::Aim, "Aim", Key::MouseRight},
    {TouchAction::Reload, "Reload", Key::R},      {TouchAction::ThrowGrenade, "ThrowGrenade", Key::G},
    {TouchAction::Melee, "Melee", Key::V},        {TouchAction::CycleWeapons, "CycleWeapons", Key::Q},
};

struct ScreenButton {
  bool held = false;
  bool pressed = false;
};

struct State {
  bool live = false;
  Vec2 stick{0, 0};
  Vec2 smoothedMove{0, 0};
  Vec2 look{0, 0};
  std::array<ScreenButton, static_cast<size_t>(TouchAction::Count)> buttons;
};

ClassWide<State> state;

ScreenButton& OnScreen(TouchAction action) { return state->buttons[static_cast<size_t>(action)]; }

/// The mouse and keyboard steer the player only while no popup has the pointer.
bool IsDeskInControl() { return state->live && Input::IsMouseCaptured(); }

bool IsHeld(const Binding& binding) {
  return OnScreen(binding.action).held || (IsDeskInControl() && Input::IsHeld(binding.key));
}

bool WasPressed(const Binding& binding) {
  return OnScreen(binding.action).pressed || (IsDeskInControl() && Input::WasPressed(binding.key));
}

const Binding* Named(std::string_view button) {
  const auto found = std::ranges::find(kBindings, button, &Binding::button);
  return found == std::end(kBindings) ? nullptr : found;
}

const Binding& BindingOf(TouchKey key) {
  // All three names are in kBindings, so the pointer is never null here.
  return *Named(key == TouchKey::F ? "Fire1" : key == TouchKey::A ? "Aim" : "Reload");
}

Vec2 Move() {
  if (!IsDeskInControl()) return state->stick;
  // Opposite keys cancel: D and A together give 1 - 1 = 0. The stick is ignored meanwhile.
  return {Input::IsHeld(Key::D) - Input::IsHeld(Key::A), Input::IsHeld(Key::W) - Input::IsHeld(Key::S)};
}

Vec2 LookRate() {
  if (Time::UnscaledDelta() <= 0) return {0, 0};
  const Vec2 mouse = IsDeskInControl() ? Input::MouseTravel() * kLookPerMouseCount : Vec2(0);
  // Turns this frame's amount into a rate: 0.5 in 0.02 seconds gives 25. A frame without duration
  // has answered zero above.
  return (state->look + mouse) / Time::UnscaledDelta();
}

float Pick(std::string_view name, Vec2 move) {
  if (name == "Horizontal") return move.x;
  if (name == "Vertical") return move.y;
  if (name == "Mouse X") return LookRate().x;
  if (name == "Mouse Y") return LookRate().y;
  return 0;
}

}  // namespace

float Axis(std::string_view name) { return Pick(name, state->smoothedMove); }
float RawAxis(std::string_view name) { return Pick(name, Move()); }

bool KeyHeld(TouchKey key) { return IsHeld(BindingOf(key)); }
bool KeyDown(TouchKey key) { return WasPressed(BindingOf(key)); }

bool Button(std::string_view name) { return Named(name) && IsHeld(*Named(name)); }
bool ButtonDown(std::string_view name) { return Named(name) && WasPressed(*Named(name)); }

// Stays until it is set again or SetLive runs, unlike the look, which is cleared in BeginFrame.
void SetStick(Vec2 deflection) { state->stick = deflection; }
void AddLook(Vec2 amount) { state->look += amount; }

void SetAction(TouchAction action, bool held) {
  ScreenButton& button = OnScreen(action);
  // Compares with the old `held`, so it must come before the next line. A repeated hold is no new
  // press, and a release in the same frame does not erase one.
  button.pressed |= held && !button.held;
  button.held = held;
}

// Replaces the whole state, so a held button, the stick and the smoothed movement do not outlast
// the switch.
void SetLive(bool live) { *state = {.live = live}; }

void BeginFrame() {
  // Comes first because Move, below, depends on whether the mouse is captured.
  Input::SetMouseCaptured(CapturesMouse::IsAnyLive() && !FreesMouse::IsAnyLive() && !Input::IsTouchInUse() &&
                          Application::HasFocus() && !Application::IsPaused());
  state->look = {0, 0};
  for (ScreenButton& button : state->buttons) button.pressed = false;

  const Vec2 move = Move();
  for (int axis = 0; axis < 2; ++axis) {
    // In a frame of 0.02 seconds the step is 14 * 0.02 = 0.28, so going from 0 to 1 takes four
    // frames.
    state->smoothedMove[axis] =
        MoveTowards(state->smoothedMove[axis], move[axis], kSmoothingRate * Time::UnscaledDelta());
  }
}

}  // namespace TouchControls
