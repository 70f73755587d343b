// The clocks of the running game, in seconds.
#pragma once

#include <cstdint>

namespace Time {

/// A slower frame than this counts as this long.
inline constexpr float kLongestFrame = 0.1f;
inline constexpr float kNormalFixedStep = 0.02f;

/// This frame's length in game time.
float Delta();
/// This frame's length whatever the time scale.
float UnscaledDelta();
/// Game time since the engine started.
double Now();
/// Time since the engine started whatever the time scale. It also runs while the app is paused.
double Real();
/// Game time since the active scene was loaded.
double SinceSceneLoad();
uint64_t FrameCount();

/// Reads back at once what was set, but holds from the next frame.
float Scale();
void SetScale(float scale);

/// The game time that one physics step covers.
float FixedStep();
void SetFixedStep(float step);
/// How far this frame is from the last physics step to the next, in 0..1.
float StepFraction();

// For the engine.

void BeginFrame(float realSeconds, bool paused);
/// Takes one fixed step out of the time that is waiting; false when less than a step is left.
bool TakeFixedStep();
void MarkSceneLoad();

}  // namespace Time
