#include "content/levels/LevelPlan.h"

#include <fmt/core.h>

#include <array>

#include "content/levels/Levels.h"
#include "game/KorvelGameplayKit/Scripts/Level.h"
#include "platform/core/Strings.h"

namespace content {
namespace {

using Korvel::AnimalName;

constexpr uint64_t kPlanSeed = 0x51a7;
constexpr uint64_t kLandSeed = 0x1a2d;
/// It shares no factor with the number of lands, so each land gets its nights.
constexpr int kNightEvery = 7;
/// From the first planned level to the last, the quarry keeps farther off and takes more to bring down.
constexpr Vec2 kReach{60, 82};
constexpr Vec2 kToughness{1.1f, 1.7f};
/// From this level index on, a hunt has one more animal that runs or charges.
constexpr int kHarderFrom = 60;

struct Region {
  std::string_view name;
  std::array<std::string_view, 5> places;
};

constexpr std::array<Region, 4> kRegions{{
    {"Alpine", {"Eagle's Rest", "Larch Valley", "Mirror Lake", "The High Meadow", "Stonefall"}},
    {"Forest", {"Amber Glade", "Old Oak Hollow", "Rustleaf", "Beaver Pond", "The Red Clearing"}},
    {"Savanna", {"The Waterhole", "Acacia Flats", "Long Grass", "Dust Ridge", "The Dry Season"}},
    {"Snow", {"Frozen Tarn", "White Silence", "North Pass", "Frostpine", "The Long Winter"}},
}};

bool IsHandmade(int index) { return index < std::ssize(HandmadeLevels()); }

/// The part of a plan that does not depend on the goals.
LevelPlan SettingOf(int index) {
  if (IsHandmade(index)) return HandmadeLevels()[index].plan;
  const size_t region = (index + 1) % kRegions.size();
  const auto& places = kRegions[region].places;
  return {.title = places[index / kRegions.size() % places.size()],
          .habitat = static_cast<Habitat>(region),
          .time = index % kNightEvery == 0 ? TimeOfDay::Night : TimeOfDay::Day};
}

/// Deals out a land's species in a shuffled order, round and round.
template <class Species>
class Deck {
 public:
  Deck(std::vector<Species> species, Rng& rng) : species_(std::move(species)) {
    for (int i = static_cast<int>(species_.size()) - 1; i > 0; --i) {
      std::swap(species_[i], species_[rng.Range(0, i + 1)]);
    }
  }
  Species Deal() { return species_.at(next_++ % species_.size()); }

 private:
  std::vector<Species> species_;
  size_t next_ = 0;
};

std::vector<AnimalName> BeastsOf(Habitat habitat, bool predators) {
  auto species = SpeciesOf(habitat);
  std::erase_if(species, [&](AnimalName name) { return TraitsOf(name).predator != predators; });
  return species;
}

HuntKind KindFor(int index, const Korvel::Level& goals) {
  // Head and lung shots want animals that hold still, and waves never attack.
  if (goals.HasShotGoals()) return HuntKind::Stalk;
  if (index % 3 == 0 && !goals.aiAdjustable) return HuntKind::Waves;
  return index % 3 == 1 ? HuntKind::Endless : HuntKind::Stalk;
}

std::string HintFor(const LevelPlan& plan) {
  if (plan.kind == HuntKind::Waves) return "The herds keep coming. Let them run into your sights.";
  const Herd& first = plan.herds.front();
  const std::string species = ToLower(TraitsOf(first.species).displayName);
  if (first.role == Role::Attacks) return fmt::format("Every {} charges at the first shot.", species);
  if (plan.kind == HuntKind::Endless) return "Let the runners go: others will come, and every one counts.";
  return fmt::format("Every {} bolts at the first shot, and none may get away.", species);
}

}  // namespace

int LevelPlan::Goal() const {
  int goal = 0;
  for (const Herd& herd : herds) goal += herd.count;
  for (const Flock& flock : flocks) goal += flock.extra ? 0 : flock.count;
  return goal;
}

bool LevelPlan::Has(Role role) const { return std::ranges::count(herds, role, &Herd::role) > 0; }

LevelPlan PlanLevel(int index, const Korvel::Level& goals) {
  LevelPlan plan = SettingOf(index);
  if (IsHandmade(index)) return plan;

  Rng rng(kPlanSeed + index);
  Deck prey(BeastsOf(plan.habitat, false), rng);
  Deck predators(BeastsOf(plan.habitat, true), rng);
  Deck birds(BirdsOf(plan.habitat), rng);
  const auto left = [&] { return goals.totalAnimalsToHunt - plan.Goal(); };
  plan.kind = KindFor(index, goals);

  const float progress = static_cast<float>(index) / kLevelCount;
  plan.reach = Lerp(kReach.x, kReach.y, progress);
  plan.toughness = Lerp(kToughness.x, kToughness.y, progress);

  // How many animals run or charge at once. A player who must pick his shots has few kills to spare.
  int urgent = index < kHarderFrom ? 2 : 3;
  if (goals.HasShotGoals()) --urgent;
  if (goals.aiAdjustable) plan.herds.push_back({predators.Deal(), urgent, Role::Attacks});
  if (plan.kind == HuntKind::Endless) {
    plan.herds.push_back({prey.Deal(), left() / 3, Role::Flees});
  } else if (plan.kind == HuntKind::Stalk && !goals.aiAdjustable) {
    plan.herds.push_back({prey.Deal(), urgent, Role::Flees});
  }

  // A bird has no organs to aim for, and even a stray one would use up a kill.
  if (!goals.HasShotGoals() && plan.kind != HuntKind::Endless) {
    plan.flocks.push_back(
        {birds.Deal(), rng.Range(1, 4), rng.Value() < 0.3f && plan.kind == HuntKind::Stalk});
  }
  if (plan.kind == HuntKind::Waves) {
    plan.herds.push_back({prey.Deal(), left() / 2, Role::Roams});
  } else {
    plan.herds.push_back({prey.Deal(), goals.HasShotGoals() ? left() * 2 / 3 : left() / 3, Role::Grazes});
    plan.herds.push_back({(rng.Value() < 0.3f ? predators : prey).Deal(), left() / 3, Role::Roams});
  }
  plan.herds.push_back({prey.Deal(), left(), Role::Roams});
  std::erase_if(plan.herds, [](const Herd& herd) { return herd.count == 0; });
  plan.hint = HintFor(plan);
  return plan;
}

std::string SceneNameOf(int index) {
  const LevelPlan setting = SettingOf(index);
  return fmt::format("Level_{:03}_{}{}", index + 1, kRegions[static_cast<size_t>(setting.habitat)].name,
                     setting.time == TimeOfDay::Night ? "_Night" : "");
}

Land LandOf(int index) {
  const LevelPlan setting = SettingOf(index);
  return Land(setting.habitat, setting.time, kLandSeed + index);
}

}  // namespace content
