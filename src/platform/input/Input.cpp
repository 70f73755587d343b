/*
 * Queues posted events and turns them into one frame's state. BeginFrame clears the last frame's
 * presses, releases and travel, then applies events from the front until one answers that it must
 * wait; that one and all behind it stay queued, which keeps their order. Wheel and relative travel
 * skip the queue and are simply summed. The queries read the shared state, which otherwise changes
 * only when capture does.
 */
#include "platform/input/Input.h"

#include <array>
#include <bitset>
#include <deque>
#include <utility>
#include <variant>

#include "platform/application/Host.h"
#include "platform/core/Backend.h"
#include "platform/core/ClassWide.h"

namespace Input {
namespace {

struct KeyEvent {
  Key key;
  bool down;
  int frame;
};
struct MouseEvent {
  Vec2 position;
};
struct FingerEvent {
  int id;
  FingerPhase phase;
  Vec2 position;
};

class Keys {
 public:
  auto operator[](Key key) { return bits_[static_cast<size_t>(key)]; }
  bool Any() const { return bits_.any(); }

 private:
  std::bitset<static_cast<size_t>(Key::Count)> bits_;
};

/// What has added up between two frames.
struct Motion {
  Vec2 travel{0, 0};
  float wheel = 0;
};

struct State {
  std::deque<std::variant<KeyEvent, MouseEvent, FingerEvent>> events;
  Motion posted;
  Motion motion;
  Keys held;
  // At most one change per key and frame. Together with `held` it tells a press from a release.
  Keys changed;
  std::array<int, static_cast<size_t>(Key::Count)> pressFrames{};
  int frame = 0;
  Pointer mouse;
  std::vector<Pointer> fingers;
  std::vector<Pointer> pointers;
  Vec2 lastPosition{0, 0};
  bool touchInUse = false;
  bool captured = false;
};

ClassWide<State> state;

void MoveTo(Pointer& pointer, Vec2 position) {
  // Adds up, as several moves may fall into one frame: from 10 to 12 to 15 gives a delta of 5.
  pointer.delta += position - pointer.position;
  pointer.position = state->lastPosition = position;
}

void SetDown(Pointer& pointer, bool down) {
  if (pointer.held == down) return;
  pointer.held = down;
  (down ? pointer.pressed : pointer.released) = true;
}

void ForgetLastFrame(Pointer& pointer) {
  pointer.pressed = pointer.released = false;
  pointer.delta = {0, 0};
}

// Each applies one event, or answers false when that has to wait for the next frame.

bool Apply(const KeyEvent& event) {
  // A repeat of the present state is used up without effect, so a key reported down again keeps
  // the frame of its first press.
  if (state->held[event.key] == event.down) return true;
  // Down, up and down again, posted together, therefore take three frames.
  if (state->changed[event.key]) return false;
  state->held[event.key] = event.down;
  state->changed[event.key] = true;
  // The frame stamped at posting, not the current one: a press posted in frame 7 and applied in
  // frame 9 records 7.
  if (event.down) state->pressFrames[static_cast<size_t>(event.key)] = event.frame;
  if (event.down) state->touchInUse = false;
  if (event.key == Key::MouseLeft && !state->captured) SetDown(state->mouse, event.down);
  return true;
}

bool Apply(const MouseEvent& event) {
  // A press or a release counts where it happened.
  if (state->mouse.pressed || state->mouse.released) return false;
  // While captured, the position is dropped, so the pointer stays where it was.
  if (!state->captured) MoveTo(state->mouse, event.position);
  return true;
}

bool Apply(const FingerEvent& event) {
  auto& fingers = state->fingers;
  const auto finger = std::ranges::find(fingers, event.id, &Pointer::id);
  if (finger == fingers.end()) {
    // A move or release of a finger that is not listed has nothing to act on.
    if (event.phase != FingerPhase::Down) return true;
    SetDown(fingers.emplace_back(Pointer{.id = event.id, .position = event.position}), true);
    state->lastPosition = event.position;
    state->touchInUse = true;
    return true;
  }
  // Even a move waits here, so a press is seen for one frame at the place where it happened.
  if (finger->pressed || finger->released) return false;
  MoveTo(*finger, event.position);
  SetDown(*finger, event.phase != FingerPhase::Up);
  return true;
}

template <class Test>
bool TestButton(std::string_view name, Test test) {
  constexpr std::pair<std::string_view, Key> kButtons[] = {
      {"Crouch", Key::C}, {"Jump", Key::Space}, {"Fire2", Key::Shift}};
  return std::ranges::any_of(kButtons,
                             [&](const auto& button) { return button.first == name && test(button.second); });
}

}  // namespace

bool IsHeld(Key key) { return state->held[key]; }
bool WasPressed(Key key) { return state->held[key] && state->changed[key]; }
int FrameNumber() { return state->frame; }
int FrameOfPress(Key key) { return state->pressFrames[static_cast<size_t>(key)]; }

bool Button(std::string_view name) { return TestButton(name, IsHeld); }
bool ButtonDown(std::string_view name) { return TestButton(name, WasPressed); }

float Axis(std::string_view name) {
  return state->captured &&
         ((name == "Aim" && IsHeld(Key::MouseRight)) || (name == "Fire1" && IsHeld(Key::MouseLeft)));
}

const std::vector<Pointer>& Pointers() { return state->pointers; }
Vec2 PointerPosition() { return state->lastPosition; }
float Wheel() { return state->motion.wheel; }
Vec2 MouseTravel() { return state->captured ? state->motion.travel : Vec2(0); }

bool IsAnyTouch() {
  return !state->fingers.empty() || state->held.Any() || state->mouse.delta != Vec2(0) ||
         state->motion.travel != Vec2(0) || state->motion.wheel != 0;
}

bool IsTouchInUse() { return state->touchInUse; }
bool IsMouseCaptured() { return state->captured; }

void PostKey(Key key, bool down) { state->events.push_back(KeyEvent{key, down, state->frame}); }
void PostMousePosition(Vec2 position) { state->events.push_back(MouseEvent{position}); }
void PostMouseTravel(Vec2 counts) { state->posted.travel += counts; }
void PostWheel(float notches) { state->posted.wheel += notches; }
void PostFinger(int id, FingerPhase phase, Vec2 position) {
  state->events.push_back(FingerEvent{id, phase, position});
}

void BeginFrame() {
  State& s = *state;
  ++s.frame;
  s.motion = std::exchange(s.posted, {});
  s.changed = {};
  // Must come before the flags are cleared, as `released` is what marks a finger for removal.
  std::erase_if(s.fingers, [](const Pointer& finger) { return finger.released; });
  std::ranges::for_each(s.fingers, ForgetLastFrame);
  ForgetLastFrame(s.mouse);

  while (!s.events.empty() && std::visit([](const auto& event) { return Apply(event); }, s.events.front())) {
    s.events.pop_front();
  }
  // A copy, so later changes to the mouse or fingers show in the list only after the next
  // BeginFrame.
  s.pointers = s.fingers;
  if (!s.captured && !s.touchInUse) s.pointers.push_back(s.mouse);
}

void SetMouseCaptured(bool captured) {
  if (std::exchange(state->captured, captured) == captured || !captured) return;
  // What the hand did on the menu neither turns the view nor pulls the trigger.
  state->motion.travel = {0, 0};
  // Cleared without marking a change, so no release is reported. The real release then finds the
  // key already up and is ignored; firing takes a new press.
  state->held[Key::MouseLeft] = false;
  state->mouse.held = false;
}

void TakeFocus(bool focused) {
  Host* host = Backend<Host>::Find();
  for (const Key button : {Key::MouseLeft, Key::MouseRight}) {
    // Goes through the queue like any other event, so it takes effect in the next frame, after
    // whatever was posted before.
    PostKey(button, focused && host && host->IsMouseButtonHeld(button));
  }
}

}  // namespace Input
