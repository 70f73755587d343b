#include <fmt/core.h>

#include <cstdlib>

#include "content/levels/Levels.h"
#include "platform/rendering/Quality.h"
#include "platform/rendering/Rendering.h"
#include "tools/bench/BareDraw.h"
#include "tools/bench/Bench.h"
#include "tools/bench/Timing.h"
#include "tools/common/Playthrough.h"

namespace {

/// By then the weapon is up and the HUD has settled.
constexpr int kFramesIntoHunt = 90;
constexpr int kRounds = 20;

int BusiestLevel(Playthrough& run) {
  std::vector<int> triangles;
  for (int level = 0; level < content::kLevelCount; ++level) {
    run.JumpTo(level);
    run.Wait(kFramesIntoHunt);
    triangles.push_back(Rendering::Count().triangles);
  }
  return static_cast<int>(std::ranges::max_element(triangles) - triangles.begin());
}

/// Until its last pixel is drawn.
double SecondsToDraw(const std::function<void()>& draw) {
  const auto drawAndWait = [&] {
    draw();
    glFinish();
  };
  return SecondsFor(drawAndWait, Clock::Wall, /*calls=*/1, /*batches=*/6);
}

}  // namespace

std::vector<Figure> MeasureFrame() {
  // The budget is for machines without a graphics card, even when this one has one.
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", /*overwrite=*/1);
  Playthrough run({.offscreen = true, .fingerprints = false}, 0);
  const int level = BusiestLevel(run);
  run.JumpTo(level);
  run.Wait(kFramesIntoHunt);
  Quality::SetLevel(QualityLevel::Low);
  Rendering::SkipFrames(false);

  const DrawCounts counts = Rendering::Count();
  const BareDraw bare(Rendering::PlanFrame());
  double frame = INFINITY;
  double floor = INFINITY;
  for (int round = 0; round < kRounds; ++round) {
    frame = std::min(frame, SecondsToDraw([&] { run.Wait(1); }));
    floor = std::min(floor, SecondsToDraw([&] { bare.Draw(); }));
  }

  return {
      {"frame_vs_floor", frame / floor, Figure::Bar::AtMost, 1.3,
       fmt::format("{:.2f} ms for {} bare triangles", floor * 1e3, bare.TriangleCount())},
      {"frame_ms", frame * 1e3, Figure::Bar::AtMost, 33,
       fmt::format("level {}, {} triangles in {} draws", level + 1, counts.triangles, counts.drawCalls)},
  };
}
