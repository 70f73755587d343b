// Every test program runs in a home of its own, made under the run's temporary folder and removed as
// the program ends. The libraries beneath the game look there for their settings and caches (the
// audio client links its runtime folder from ~/.config, the GL driver keeps its shader cache in
// ~/.cache), so a test run neither needs nor changes the home of the machine that it runs on, and it
// finds the same empty one on a fresh machine as on a developer's.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "tools/common/TemporaryFolder.h"

namespace {

void PointAt(const char* variable, const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  setenv(variable, folder.c_str(), 1);
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  TemporaryFolder home;
  PointAt("HOME", home.Path());
  PointAt("XDG_CONFIG_HOME", home.Path() / ".config");
  PointAt("XDG_CACHE_HOME", home.Path() / ".cache");
  PointAt("XDG_DATA_HOME", home.Path() / ".local" / "share");
  PointAt("XDG_STATE_HOME", home.Path() / ".local" / "state");
  // The runtime folder must be the user's alone, or the audio client will not use it.
  PointAt("XDG_RUNTIME_DIR", home.Path() / "run");
  chmod((home.Path() / "run").c_str(), S_IRWXU);
  return RUN_ALL_TESTS();
}
