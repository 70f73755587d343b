// Writes pictures of the game into a folder, without a display.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/prefs/Prefs.h"
#include "tools/gallery/Gallery.h"

// An exception that gets out ends the run with its message, as a failed run should end.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
  std::filesystem::path folder;
  std::string filter;
  CLI::App command("Writes pictures of Korvel Hunt as PNG files.");
  command.add_option("DIR", folder, "Where they go")->required();
  command.add_option("NAME", filter, "Only the pictures whose names begin like this");
  CLI11_PARSE(command, argc, argv);

  Log::SetSink([](Severity severity, std::string_view line) {
    if (severity == Severity::Fault) fmt::print(stderr, "{}\n", line);
  });
  Gallery gallery(folder, filter);
  bool failed = false;
  for (const auto& [name, fill] : Album::All()) {
    try {
      if (gallery.Wants(name)) fill(gallery);
    } catch (const std::exception& error) {
      fmt::print(stderr, "The album \"{}\" failed: {}\n", name, error.what());
      failed = true;
    }
  }
  if (gallery.Count() == 0) fmt::print(stderr, "No picture was taken.\n");
  const int failedSaves = Prefs::FailedSaves();
  if (failedSaves > 0) fmt::print(stderr, "Progress could not be saved: {} saves failed.\n", failedSaves);
  return failed || gallery.Count() == 0 || Log::FaultCount() > 0 || failedSaves > 0 ? EXIT_FAILURE
                                                                                    : EXIT_SUCCESS;
}
