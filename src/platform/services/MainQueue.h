// How the outside services get back to the main thread, and how they keep time.
//
// The queue runs at the start of every frame, also while the app is paused behind a full-screen ad.
#pragma once

#include <functional>

#include "platform/core/Event.h"

namespace MainQueue {

/// Runs `task` at the start of the next frame, after those posted before it. Safe from any thread.
void Post(std::function<void()> task);
/// The same after `seconds` of real time. Main thread only.
void PostAfter(float seconds, std::function<void()> task);
/// Raised every frame after the tasks, for a service with a queue or a countdown of its own.
Event<>& OnTick();

// For the engine.

void Run();
void Clear();

}  // namespace MainQueue
