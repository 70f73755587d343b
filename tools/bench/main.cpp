// Measures the shipped game against its budgets, and prints one "name value" line for each, with the
// spread of the readings that the value is the median of.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "platform/core/Log.h"
#include "tools/bench/Bench.h"

namespace {

struct Part {
  const char* name;
  std::vector<Figure> (*measure)();
};

constexpr Part kParts[] = {{"levels", MeasureLevels}, {"animals", MeasureAnimals}, {"frame", MeasureFrame}};

void Print(const Figure& figure) {
  const size_t count = figure.readings.size();
  const std::string spread = count == 1 ? "one reading"
                                        : fmt::format("median of {}, from {:.2f} to {:.2f}", count,
                                                      figure.Lowest(), figure.Highest());
  fmt::print("{} {:.2f} ({})\n", figure.name, figure.Value(), spread);
  std::fflush(stdout);
  if (!figure.IsPossible()) {
    fmt::print(stderr, "  WRONG: below {}, which cannot be, so what it is measured by is wrong: {}\n",
               figure.least, figure.remark);
    return;
  }
  fmt::print(stderr, "  {} {} {}: {}\n", figure.MeetsBar() ? "meets" : "MISSES",
             figure.kind == Figure::Bar::AtMost ? "at most" : "at least", figure.bar, figure.remark);
}

bool Passes(const Part& part) {
  const int faultsBefore = Log::FaultCount();
  bool passes = true;
  try {
    for (const Figure& figure : part.measure()) {
      Print(figure);
      passes &= figure.MeetsBar();
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return false;
  }
  return passes && Log::FaultCount() == faultsBefore;
}

}  // namespace

// An exception that gets out ends the run with its message, as a failed run should end.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
  std::string only;
  CLI::App parser("Measures the game's speed and memory.", "bench");
  parser.add_option("PART", only, "Only this part")->check(CLI::IsMember({"levels", "animals", "frame"}));
  CLI11_PARSE(parser, argc, argv);

  Log::SetSink([](Severity severity, std::string_view line) {
    if (severity >= Severity::Error) fmt::print(stderr, "{}\n", line);
  });
  bool failed = false;
  for (const Part& part : kParts) {
    if ((!only.empty() && only != part.name) || Passes(part)) continue;
    fmt::print(stderr, "failed; to see it again: bench {}\n", part.name);
    failed = true;
  }
  return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
