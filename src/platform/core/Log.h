// The engine log.
//
// An error is something the game expects and survives, such as a failed fetch. A fault is a mistake in
// the program, such as a dead `Ref` being used: the game goes on, but tests and tools fail on it.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

enum class Severity { Info, Warning, Error, Fault };

namespace Log {

void Write(Severity severity, std::string_view line);

/// Sends every line to `sink` in place of the terminal; an empty sink restores the terminal.
using Sink = std::function<void(Severity, std::string_view)>;
void SetSink(Sink sink);

/// Faults since the process began.
int FaultCount();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Severity::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Severity::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Severity::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Fault(fmt::format_string<Args...> format, Args&&... args) {
  Write(Severity::Fault, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace Log
