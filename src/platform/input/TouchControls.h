// The virtual controls that the player's rig reads.
//
// They are fed by the on-screen stick, pad and buttons, or by the mouse and keyboard, and only while a
// `TouchRig` is live. Their keys are names, not keyboard keys: `TouchKey::A` is "aim".
#pragma once

#include <string_view>

#include "platform/core/Math.h"

enum class TouchKey {
  F,  ///< Fire.
  A,  ///< Aim.
  R,  ///< Reload.
};

/// What a button on the screen, or its twin on the keyboard or mouse, stands for.
enum class TouchAction { Fire, Aim, Reload, ThrowGrenade, Melee, CycleWeapons, Count };

namespace TouchControls {

/// "Horizontal" and "Vertical", smoothed, in -1..1.
float Axis(std::string_view name);
/// The same unsmoothed, and "Mouse X" and "Mouse Y". Those two are rates: the hand's travel over the
/// frame's length, so the same movement turns the same angle at any frame rate.
float RawAxis(std::string_view name);

bool KeyHeld(TouchKey key);
bool KeyDown(TouchKey key);

/// "Reload", "ThrowGrenade", "Melee", "CycleWeapons" and "Fire1".
bool Button(std::string_view name);
bool ButtonDown(std::string_view name);

/// What one count of mouse travel adds up to on a look axis, in axis units times seconds.
inline constexpr float kLookPerMouseCount = 0.0012f;

// For the controls on the screen.

void SetStick(Vec2 deflection);
/// Adds to this frame's look, in axis units times seconds.
void AddLook(Vec2 amount);
void SetAction(TouchAction action, bool held);

// For the engine.

void SetLive(bool live);
void BeginFrame();

}  // namespace TouchControls
