/*
 * Registers the work as a benchmark, runs it at once and keeps the quickest batch, which a
 * reporter of its own collects instead of printing.
 */
#include "tools/bench/Timing.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>

namespace {

class Fastest final : public benchmark::BenchmarkReporter {
 public:
  explicit Fastest(Clock clock) : clock_(clock) {}

  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // Repetitions also yield aggregates such as the mean and deviation, which are no batches.
      if (run.run_type != Run::RT_Iteration) continue;
      const double total = clock_ == Clock::Wall ? run.real_accumulated_time : run.cpu_accumulated_time;
      // The accumulated time covers the whole batch: 0.5 s over 2000 iterations is 0.00025 s a
      // call.
      seconds = std::min(seconds, total / run.iterations);
    }
  }

  double seconds = std::numeric_limits<double>::infinity();

 private:
  Clock clock_;
};

}  // namespace

double SecondsFor(const std::function<void()>& work, Clock clock, int calls, int batches) {
  const auto loop = [&](benchmark::State& state) {
    while (state.KeepRunning()) work();
  };
  benchmark::RegisterBenchmark("work", loop)->Iterations(calls)->Repetitions(batches);
  Fastest fastest(clock);
  benchmark::RunSpecifiedBenchmarks(&fastest);
  // Otherwise the next call would run this work again, after what it refers to may be gone.
  benchmark::ClearRegisteredBenchmarks();
  return fastest.seconds;
}
