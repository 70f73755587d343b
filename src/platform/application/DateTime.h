// A local date and time, to the second.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

using DateTime = std::chrono::local_seconds;

/// "yyyy-MM-dd HH:mm:ss".
std::string DateTimeText(DateTime time);
/// Reads exactly that form; nothing for any other text or for a date that does not exist.
std::optional<DateTime> ParseDateTime(std::string_view text);
/// What this machine's calendar says now.
DateTime SystemLocalTime();
