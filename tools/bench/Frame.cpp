#include <fmt/core.h>

#include <cstdlib>
#include <map>
#include <tuple>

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
constexpr int kRounds = 15;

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
  // Each round gives one reading of each figure, from frames and floors drawn in turn.
  std::vector<double> byFloor, frames, floors;
  std::map<BareDraw::Way, int> quickest;
  for (int round = 0; round < kRounds; ++round) {
    const double frame = SecondsToDraw([&] { run.Wait(1); });
    double floor = INFINITY;
    BareDraw::Way best{};
    for (const auto way : {BareDraw::Way::OneDraw, BareDraw::Way::InParts}) {
      const double seconds = SecondsToDraw([&] { bare.Draw(way); });
      if (seconds < floor) std::tie(floor, best) = std::tuple(seconds, way);
    }
    ++quickest[best];
    byFloor.push_back(frame / floor);
    frames.push_back(frame * 1e3);
    floors.push_back(floor * 1e3);
  }

  return {
      {"frame_vs_floor", byFloor, Figure::Bar::AtMost, 1.3,
       fmt::format("{:.2f} ms for {} bare triangles, quicker in one draw {} times and in {} parts {} times",
                   Median(floors), bare.TriangleCount(), quickest[BareDraw::Way::OneDraw], bare.PartCount(),
                   quickest[BareDraw::Way::InParts]),
       // The game draws the same triangles with more work on each, so a frame quicker than its floor says
       // that the floor is not the quickest way to draw them.
       /*least=*/1},
      {"frame_ms", frames, Figure::Bar::AtMost, 33,
       fmt::format("level {}, {} triangles in {} draws", level + 1, counts.triangles, counts.drawCalls)},
  };
}
