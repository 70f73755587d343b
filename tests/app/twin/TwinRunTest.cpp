// The game's promise that a seed and its input make one run, whether it draws or not: a bot plays the
// first levels twice without a window and once drawing pictures, and the runs must agree exactly.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "platform/core/Log.h"
#include "platform/rendering/Rendering.h"
#include "tools/common/Playthrough.h"
#include "tools/common/TemporaryFolder.h"

namespace {

constexpr int kLevels = 3;
constexpr uint64_t kSeed = 1;
constexpr int kFramesPerDrawing = 12;

enum class Screen { None, Drawn };

/// The hash at the end of each level.
std::vector<uint64_t> HashesOfRun(Screen screen) {
  TemporaryFolder pictures;
  Playthrough::Options options{.seed = kSeed};
  if (screen == Screen::Drawn) {
    options.shots = pictures.Path();
    // The pictures alone would leave the hunt between them undrawn; every frame would take minutes.
    options.afterFrame = [frame = 0](double) mutable {
      Rendering::SkipFrames(++frame % kFramesPerDrawing != 0);
    };
  }
  Playthrough run(options, 0);
  std::vector<uint64_t> hashes;
  for (int level = 0; level < kLevels; ++level) {
    const auto result = run.Play(level);
    EXPECT_TRUE(result.won) << "level " << level + 1 << ":" << result.failures;
    hashes.push_back(result.hash);
  }
  return hashes;
}

TEST(TwinRun, TwoRunsWithoutAWindowAndOneThatDrawsAgreeLevelByLevel) {
  // The game talks a lot; only what goes wrong is worth reading here.
  Log::SetSink([](Severity severity, std::string_view line) {
    if (severity >= Severity::Error)
      std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  });
  const std::vector<uint64_t> first = HashesOfRun(Screen::None);
  EXPECT_EQ(HashesOfRun(Screen::None), first);
  EXPECT_EQ(HashesOfRun(Screen::Drawn), first);
  EXPECT_EQ(Log::FaultCount(), 0);
}

}  // namespace
