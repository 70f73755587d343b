// Plays the shipped game through its menus, without a window, to show that every level can be won.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <optional>

#include "content/levels/Levels.h"
#include "content/weapons/Weapons.h"
#include "platform/core/Log.h"
#include "platform/prefs/Prefs.h"
#include "tools/common/Playthrough.h"

namespace {

/// Levels as a player counts them, from 1.
bool PlayLevels(int first, int last, const Playthrough::Options& options) {
  std::optional<Playthrough> run;
  int won = 0;
  for (int level = first; level <= last; ++level) {
    if (!run) run.emplace(options, level - 1);
    const auto result = run->Play(level - 1);
    fmt::print("level {:3} {} tries {} time {:5.1f} shots {:3} hash {:016x}{}\n", level,
               result.won ? "won " : "LOST", result.tries, result.seconds, result.shots, result.hash,
               result.failures);
    std::fflush(stdout);
    won += result.won;
    // The next level is still locked: go on from a save that has reached it.
    if (!result.won) run.reset();
  }
  run.reset();
  fmt::print("won {} of {}\n", won, last - first + 1);
  return won == last - first + 1;
}

}  // namespace

// An exception that gets out ends the run with its message, as a failed run should end.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
  std::vector<int> levels;
  Playthrough::Options options;
  CLI::App parser("Plays levels as a fair player would.", "autoplay");
  parser.add_option("--levels", levels, "The first and the last level")
      ->type_name("A-B")
      ->delimiter('-')
      ->expected(1, 2)
      ->check(CLI::Range(1, content::kLevelCount))
      ->required();
  parser.add_option("--seed", options.seed, "Seed of the game and of the player's aim");
  parser.add_option("--weapon", options.weapon, "The weapon to use wherever a level admits it")
      ->check(CLI::Range(0, content::kWeaponCount - 1));
  parser.add_option("--shots", options.shots, "A folder for pictures of each level");
  CLI11_PARSE(parser, argc, argv);

  Log::SetSink([](Severity severity, std::string_view line) {
    if (severity >= Severity::Error) fmt::print(stderr, "{}\n", line);
  });
  const auto [first, last] = std::ranges::minmax(levels);
  try {
    const bool allWon = PlayLevels(first, last, options);
    const int failedSaves = Prefs::FailedSaves();
    if (failedSaves > 0) fmt::print(stderr, "Progress could not be saved: {} saves failed.\n", failedSaves);
    if (allWon && Log::FaultCount() == 0 && failedSaves == 0) return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
  }
  fmt::print(stderr, "failed; to see it again: autoplay --levels {}-{} --seed {} --weapon {}\n", first, last,
             options.seed, options.weapon);
  return EXIT_FAILURE;
}
