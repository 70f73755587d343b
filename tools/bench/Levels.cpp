#include "content/levels/Levels.h"

#include <fmt/core.h>
#include <malloc.h>

#include <fstream>

#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"
#include "platform/time/Time.h"
#include "tools/bench/Bench.h"
#include "tools/common/Playthrough.h"

namespace {

/// Memory is first read after this many levels, and again after all of them and then this one once more.
constexpr int kSettlingLevels = 15;

/// A line of the kernel's account of this process.
double Megabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
  }
  throw std::runtime_error(fmt::format("the kernel does not tell {}", field));
}

double MegabytesHeld() {
  // What the allocator merely keeps at hand is not the game's.
  malloc_trim(0);
  return Megabytes("VmRSS:");
}

struct LevelCost {
  int number = 0;
  /// The frame that drops the old scene, builds the new one and sets up the hunt.
  double buildWork = 0;
  double huntWork = 0;
  double huntSeconds = 0;

  double Speedup() const { return huntSeconds / huntWork; }

  void AddFrame(double work) {
    if (Time::SinceSceneLoad() == 0) buildWork = std::max(buildWork, work);
    const auto screens = Korvel::UIManager::Instance();
    if (!screens || screens->uiState != Korvel::UIState::IN_GAME) return;
    huntWork += work;
    huntSeconds += Time::UnscaledDelta();
  }
};

}  // namespace

std::vector<Figure> MeasureLevels() {
  std::vector<LevelCost> costs;
  Playthrough run({.afterFrame = [&](double work) { costs.back().AddFrame(work); }, .fingerprints = false},
                  0);
  const auto play = [&](int number) {
    costs.push_back({number});
    if (!run.Play(number - 1).won) throw std::runtime_error(fmt::format("level {} was lost", number));
  };

  double settled = 0;
  for (int number = 1; number <= content::kLevelCount; ++number) {
    play(number);
    if (number == kSettlingLevels) settled = MegabytesHeld();
  }
  play(kSettlingLevels);
  const double held = MegabytesHeld();

  const LevelCost busiest = std::ranges::min(costs, {}, &LevelCost::Speedup);
  const LevelCost slowest = std::ranges::max(costs, {}, &LevelCost::buildWork);
  using enum Figure::Bar;
  return {
      {"speedup", busiest.Speedup(), AtLeast, 50, fmt::format("level {}", busiest.number)},
      {"level_build_ms", slowest.buildWork * 1e3, AtMost, 300, fmt::format("level {}", slowest.number)},
      {"peak_mb", Megabytes("VmHWM:"), AtMost, 150, fmt::format("over {} levels", content::kLevelCount)},
      {"growth_mb", held - settled, AtMost, 5, fmt::format("from {:.1f} to {:.1f}", settled, held)},
  };
}
