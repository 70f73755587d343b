#include "platform/core/Log.h"

#include <cstdio>

namespace Log {
namespace {

// The log is the process's, not a run's: it also hears the engine start and stop.
Sink currentSink;
int faults = 0;

void Print(Severity severity, std::string_view line) {
  constexpr const char* kPrefixes[] = {"", "warning: ", "error: ", "engine error: "};
  std::fprintf(severity == Severity::Info ? stdout : stderr, "%s%.*s\n",
               kPrefixes[static_cast<int>(severity)], static_cast<int>(line.size()), line.data());
}

}  // namespace

void Write(Severity severity, std::string_view line) {
  if (severity == Severity::Fault) ++faults;
  if (currentSink) {
    currentSink(severity, line);
  } else {
    Print(severity, line);
  }
}

void SetSink(Sink sink) { currentSink = std::move(sink); }

int FaultCount() { return faults; }

}  // namespace Log
