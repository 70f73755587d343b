#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "backends/sdl/FailureBox.h"

int main(int argc, char** argv) {
  // Whole lines, so that the log can be followed through a pipe.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const auto parsed = ParseCommandLine(argc, argv);
  if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
  const auto& options = std::get<GameOptions>(parsed);

  try {
    Game(options).Run();
  } catch (const std::exception& error) {
    const std::string words = std::string("Korvel Hunt cannot run. ") + error.what();
    std::fprintf(stderr, "%s\n", words.c_str());
    // A player who started the game from a desktop has no terminal to read the words in.
    sdl::ShowFailure(options.app.productName, words);
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
