// The keyboard, the mouse and the fingers, as they stand in this frame.
//
// The window, a test or a tool posts events at any time; they take effect at the start of the next frame.
// A press and its release never fall into the same frame, so no tap is missed.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Math.h"

enum class Key { W, A, S, D, R, G, V, Q, C, X, Shift, Space, Escape, MouseLeft, MouseRight, Count };

/// A finger, or the free mouse with its left button.
struct Pointer {
  static constexpr int kMouse = -1;

  int id = kMouse;
  Vec2 position{0, 0};
  /// Its travel in this frame.
  Vec2 delta{0, 0};
  bool pressed = false;
  bool held = false;
  /// A released finger is listed for this one frame more.
  bool released = false;
};

namespace Input {

bool IsHeld(Key key);
bool WasPressed(Key key);
/// The frames begun so far.
int FrameNumber();
/// The last frame that had begun when the key's latest press was posted: what the player saw as it went
/// down. A press that had to wait behind an earlier one of the same key is older than the frame before.
int FrameOfPress(Key key);

/// The engine's named buttons: "Crouch", "Jump" and "Fire2" (sprint).
bool Button(std::string_view name);
bool ButtonDown(std::string_view name);
/// The engine's named axes, such as "Aim" and "Fire1". 0 for one that nothing is bound to.
float Axis(std::string_view name);

/// The fingers, and the mouse unless it is captured.
const std::vector<Pointer>& Pointers();
/// Where the pointer that acted last is.
Vec2 PointerPosition();
/// Notches turned in this frame; away from the player is positive.
float Wheel();
/// The captured mouse's travel in this frame, in counts; up is positive.
Vec2 MouseTravel();

/// A finger is down, a key is held or the mouse has moved: the player is there.
bool IsAnyTouch();
/// The last thing used was the touch screen, not the mouse or keyboard.
bool IsTouchInUse();
/// The mouse turns the view and has no place on the screen.
bool IsMouseCaptured();

void PostKey(Key key, bool down);
/// Moves the free mouse to a screen position.
void PostMousePosition(Vec2 position);
/// Relative movement, which counts only while the mouse is captured.
void PostMouseTravel(Vec2 counts);
void PostWheel(float notches);
enum class FingerPhase { Down, Move, Up };
void PostFinger(int id, FingerPhase phase, Vec2 position);

// For the engine.

void BeginFrame();
void SetMouseCaptured(bool captured);
/// The app lost the focus or has it back. SDL releases the keys itself, but the mouse's buttons may go
/// up or down elsewhere meanwhile, so they are let go on leaving and taken from the `Host` on the return.
void TakeFocus(bool focused);

}  // namespace Input
