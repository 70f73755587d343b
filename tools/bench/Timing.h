// Times a piece of work with Google Benchmark.
#pragma once

#include <functional>

enum class Clock {
  /// This thread's own time, which other programs hardly disturb.
  Processor,
  /// For work that is shared out among threads.
  Wall,
};

/// Seconds for one call, in the fastest of `batches` of `calls` each: a busy machine only ever adds time.
double SecondsFor(const std::function<void()>& work, Clock clock, int calls, int batches);
