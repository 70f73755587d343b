#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "backends/sdl/FailureBox.h"

int main(int argc, char** argv) {
  // Whole lines, so that the log can be followed through a pipe.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const auto parsed = ParseCommandLine(argc, argv);
  if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
  // Anything but an exit code is the options.
  const GameOptions& options = *std::get_if<GameOptions>(&parsed);

  try {
    Game(options).Run();
  } catch (const std::exception& error) {
    constexpr const char* kCannotRun = "Korvel Hunt cannot run.";
    std::fprintf(stderr, "%s %s\n", kCannotRun, error.what());
    // A player who started the game from a desktop has no terminal to read the words in.
    sdl::ShowFailure(options.app.productName, kCannotRun, error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
