#include "content/levels/Levels.h"

#include <fmt/core.h>
#include <malloc.h>

#include <fstream>
#include <functional>
#include <map>

#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"
#include "platform/time/Time.h"
#include "tools/bench/Bench.h"
#include "tools/common/Playthrough.h"

namespace {

/// Memory is first read after this many levels, and again after all of them and then this one once more.
constexpr int kSettlingLevels = 15;
/// So many of the levels that came out slowest on the first pass are played this often in all.
constexpr int kSuspects = 3;
constexpr int kPlays = 5;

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
  double BuildMs() const { return buildWork * 1e3; }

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
  const double peak = Megabytes("VmHWM:");

  // The levels that came out worst are played again, and each figure is the median of one level's plays.
  std::vector<LevelCost> byPace(costs.begin(), costs.begin() + content::kLevelCount);
  std::vector<LevelCost> byBuild = byPace;
  std::ranges::sort(byPace, {}, &LevelCost::Speedup);
  std::ranges::sort(byBuild, std::greater{}, &LevelCost::BuildMs);
  std::map<int, std::vector<LevelCost>> plays;
  for (int i = 0; i < kSuspects; ++i) {
    for (const int number : {byPace[i].number, byBuild[i].number}) plays[number] = {costs[number - 1]};
  }
  for (int again = 1; again < kPlays; ++again) {
    for (auto& [number, each] : plays) {
      play(number);
      each.push_back(costs.back());
    }
  }
  const auto readings = [&](int number, auto field) {
    std::vector<double> values;
    for (const LevelCost& cost : plays[number]) values.push_back(std::invoke(field, cost));
    return values;
  };
  const auto worst = [&](auto field, auto isWorse) {
    int found = 0;
    for (const auto& [number, each] : plays) {
      if (!found || isWorse(Median(readings(number, field)), Median(readings(found, field)))) found = number;
    }
    return found;
  };
  const int busiest = worst(&LevelCost::Speedup, std::less{});
  const int slowest = worst(&LevelCost::BuildMs, std::greater{});

  using enum Figure::Bar;
  return {
      {"speedup", readings(busiest, &LevelCost::Speedup), AtLeast, 50, fmt::format("level {}", busiest)},
      {"level_build_ms", readings(slowest, &LevelCost::BuildMs), AtMost, 300,
       fmt::format("level {}", slowest)},
      // The process's memory does not wait on other programs, so one reading tells it.
      {"peak_mb", {peak}, AtMost, 150, fmt::format("over {} levels", content::kLevelCount)},
      {"growth_mb", {held - settled}, AtMost, 5, fmt::format("from {:.1f} to {:.1f}", settled, held)},
  };
}
