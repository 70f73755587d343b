// Named calls that wait for a game time and die with their owner. Components reach them through
// `Component::CallAfter`.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/core/Ref.h"

namespace DelayedCalls {

void Add(Tracked& owner, std::string_view name, float seconds, std::function<void()> call);
/// Without a name, all of the owner's calls.
void Cancel(const Tracked& owner, std::optional<std::string_view> name = std::nullopt);

/// Runs the calls that are due, the earliest first. Those that they add wait for the next frame.
void RunDue();

}  // namespace DelayedCalls
