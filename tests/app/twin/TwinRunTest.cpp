// The game's promise that a seed and its input make one run, whether it draws or not: a bot plays the
// first levels twice without a window and once drawing pictures, and the runs must agree frame by frame.
// They must also agree with the fingerprints kept in reference.txt beside this file, so that a change
// which moves a run is seen even when it moves all three alike.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/core/Log.h"
#include "platform/rendering/Rendering.h"
#include "tests/app/twin/TwinReference.h"
#include "tools/common/Playthrough.h"
#include "tools/common/TemporaryFolder.h"

namespace {

constexpr int kLevels = 3;
constexpr uint64_t kSeed = 1;
constexpr int kFramesPerDrawing = 12;

enum class Screen { None, Drawn };

TwinRun HashesOfRun(Screen screen) {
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
  TwinRun levels;
  for (int level = 0; level < kLevels; ++level) {
    auto result = run.Play(level);
    EXPECT_TRUE(result.won) << "level " << level + 1 << ":" << result.failures;
    levels.push_back({result.hash, std::move(result.frameHashes)});
  }
  return levels;
}

TEST(TwinRun, TwoRunsWithoutAWindowAndOneThatDrawsAgreeFrameByFrameAndWithTheReference) {
  // The game talks a lot; only what goes wrong is worth reading here.
  Log::SetSink([](Severity severity, std::string_view line) {
    if (severity >= Severity::Error)
      std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  });
  const TwinRun first = HashesOfRun(Screen::None);
  EXPECT_EQ(FirstParting(first, HashesOfRun(Screen::None)), "") << "two runs without a window";
  EXPECT_EQ(FirstParting(first, HashesOfRun(Screen::Drawn)), "")
      << "a run without a window and one that draws";
  EXPECT_EQ(Log::FaultCount(), 0);

  if (std::getenv(kRewriteReference)) {
    WriteReference(kReferenceFile, first);
    std::printf("Wrote %s: say in the commit that moves it why the runs changed.\n", kReferenceFile);
    return;
  }
  EXPECT_EQ(PartingFromReference(ReadReference(kReferenceFile), first), "")
      << "The runs no longer match " << kReferenceFile << ". If the change means to move them, run "
      << "scripts/twin-reference.sh and say so in the commit.";
}

TEST(TwinRun, APartingIsNamedByItsLevelAndFrame) {
  const TwinRun one{{7, {1, 2, 3}}, {9, {4, 5, 6, 7}}};
  TwinRun other = one;
  EXPECT_EQ(FirstParting(one, other), "");
  other[1].frames[2] = 0;
  EXPECT_EQ(FirstParting(one, other), "level 2 parts at frame 3");
  other = one;
  other[1].frames.pop_back();
  EXPECT_EQ(FirstParting(one, other), "level 2 lasts 4 frames in one run and 3 in the other");
  other = one;
  other[0].end = 8;
  EXPECT_EQ(FirstParting(one, other), "level 1 parts at its end: the hub's counters, the coins or the saves");
  other = one;
  other.pop_back();
  EXPECT_EQ(FirstParting(one, other), "one run plays 2 levels and the other 1");

  // The reference keeps one frame in every `kReferenceStride`, and the last.
  TwinRun longer{{5, std::vector<uint64_t>(kReferenceStride * 3 + 5)}};
  for (size_t i = 0; i < longer[0].frames.size(); ++i) longer[0].frames[i] = i;
  const Reference reference = Summarise(longer);
  EXPECT_EQ(PartingFromReference(reference, longer), "");
  for (size_t i = kReferenceStride * 2 - 5; i < longer[0].frames.size(); ++i) longer[0].frames[i] += 1;
  EXPECT_EQ(PartingFromReference(reference, longer),
            fmt::format("level 1 parts from the reference between frames {} and {}", kReferenceStride + 1,
                        kReferenceStride * 2));
}

}  // namespace
