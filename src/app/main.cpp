#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/CommandLine.h"
#include "app/Game.h"

int main(int argc, char** argv) {
  // Whole lines, so that the log can be followed through a pipe.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const auto parsed = ParseCommandLine(argc, argv);
  if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;

  try {
    Game(std::get<GameOptions>(parsed)).Run();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "Korvel Hunt cannot run. %s\n", error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
