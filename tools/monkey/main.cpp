// Lets a monkey loose on the shipped game, without a window, and reports the first thing that goes wrong.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "platform/prefs/Prefs.h"
#include "tools/monkey/Monkey.h"

// An exception that gets out ends the run with its message, as a failed run should end.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
  uint64_t seed = 1;
  double minutes = 10;
  CLI::App command("Plays Korvel Hunt badly, and checks that nothing breaks.");
  command.add_option("--seed", seed, "The same seed does the same things")->capture_default_str();
  command.add_option("--minutes", minutes, "How long, in game minutes")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  CLI11_PARSE(command, argc, argv);

  Monkey monkey(seed);
  try {
    monkey.Play(60 * minutes);
  } catch (const std::exception& finding) {
    for (const std::string& line : monkey.Diary()) fmt::print("{}\n", line);
    fmt::print("FAILED: {}\nTo see it again: {} --seed {} --minutes {}\n", finding.what(), argv[0], seed,
               minutes);
    return EXIT_FAILURE;
  }

  if (const int failedSaves = Prefs::FailedSaves(); failedSaves > 0) {
    fmt::print("FAILED: progress could not be saved: {} saves failed.\n", failedSaves);
    return EXIT_FAILURE;
  }
  fmt::print("visited:");
  for (const Korvel::UIState state : monkey.Judge().Visited()) fmt::print(" {}", NameOf(state));
  fmt::print("\nok\n");
  return EXIT_SUCCESS;
}
