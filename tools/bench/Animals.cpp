#include <fmt/core.h>

#include "content/levels/Quarry.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/GenericAnimal.h"
#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Utils/WaypointHolder.h"
#include "platform/physics/CharacterController.h"
#include "platform/scene/Scenes.h"
#include "tools/bench/BareSweep.h"
#include "tools/bench/Bench.h"
#include "tools/common/Playthrough.h"

namespace {

using namespace Korvel;

/// A calm level past the tutorial.
constexpr int kLevel = 1;
constexpr float kNearest = 20;
constexpr float kFarthest = 85;
/// Each round measures every herd, in turn, so that all meet the same machine, and gives one reading of
/// each figure.
constexpr int kRounds = 5;
/// Six frames hold a whole number of physics steps. A busy machine only ever adds time, so the fastest batch
/// counts.
constexpr int kFramesABatch = 30;
constexpr int kBatches = 8;

Vec3 SpotInField(Rng& rng) {
  Vec3 spot = AngleAxis(rng.Range(0.0f, 360.0f), kUp) * kForward * rng.Range(kNearest, kFarthest);
  spot.y = Collider::GroundHeight(spot, kAllLayers).value();
  return spot;
}

/// Whole animals of the land's species, each with its marker on the HUD and a walk of its own.
std::vector<Ref<GenericAnimal>> Release(int count) {
  Rng rng(1);
  const std::vector<AnimalName> species = content::SpeciesOf(content::Habitat::Alpine);
  std::vector<Ref<GenericAnimal>> herd;
  for (int i = 0; i < count; ++i) {
    SceneObject& route = SceneObject::Create("Route");
    auto& walk = route.Add<WaypointHolder>();
    for (int point = 0; point < 3; ++point)
      walk.waypoints.push_back(route.AddChild("Point", SpotInField(rng)));

    const Template source =
        content::QuarryTemplate(species[i % species.size()], content::Role::Roams, /*toughness=*/1);
    SceneObject& animal = Instantiate(source, walk.waypoints.front()->Position());
    GameplayManager::Instance()->AddAnimalToSpawnedList(animal);
    herd.push_back(animal.Get<GenericAnimal>());
    herd.back()->Init(walk);
  }
  return herd;
}

std::vector<Vec3> FeetOf(const std::vector<Ref<GenericAnimal>>& herd) {
  std::vector<Vec3> feet;
  for (const auto& animal : herd) feet.push_back(animal->Object().Position());
  return feet;
}

struct Costs {
  double frame = INFINITY;
  double sweep = INFINITY;
};

/// `work` adds up what the run reports of the game's own processor time, frame after frame.
Costs Measure(Playthrough& run, const double& work, int count) {
  Costs best;
  run.JumpTo(kLevel);
  const auto herd = Release(count);
  run.Wait(60);
  const std::vector<Vec3> before = FeetOf(herd);
  for (int batch = 0; batch < kBatches; ++batch) {
    const double start = work;
    run.Wait(kFramesABatch);
    best.frame = std::min(best.frame, (work - start) / kFramesABatch);
  }
  if (herd.empty()) return best;

  const std::vector<Vec3> feet = FeetOf(herd);
  for (size_t i = 0; i < feet.size(); ++i) {
    if (feet[i] == before[i]) throw std::runtime_error("an animal stood still while it was being timed");
  }
  const auto colliders = Scenes::FindAll<Collider>();
  const auto ground =
      std::ranges::find(colliders, Collider::kGround, [](auto& each) { return each->GetRole(); });
  const PlacedShape body = herd.front()->Object().Get<CharacterController>()->Placed();
  best.sweep = BareSweepSeconds((*ground)->Placed(), std::get<CapsuleShape>(body.shape), feet);
  return best;
}

}  // namespace

std::vector<Figure> MeasureAnimals() {
  // Only the game's frames count, not what the run does between them to fingerprint itself.
  double work = 0;
  Playthrough run({.afterFrame = [&](double seconds) { work += seconds; }, .fingerprints = false}, kLevel);
  std::vector<double> perAnimal, perSweep, bySweep, byCount, eachOf1000, eachOf100, rest;
  for (int round = 0; round < kRounds; ++round) {
    std::map<int, Costs> costs;
    for (const int count : {0, 100, 200, 1000}) costs[count] = Measure(run, work, count);
    // The rest of the frame is taken off, or spreading it over more animals would hide a cost that grows.
    const auto own = [&](int count) { return (costs[count].frame - costs[0].frame) / count; };
    perAnimal.push_back(costs[200].frame / 200);
    perSweep.push_back(costs[200].sweep);
    bySweep.push_back(perAnimal.back() / perSweep.back());
    eachOf1000.push_back(own(1000));
    eachOf100.push_back(own(100));
    byCount.push_back(eachOf1000.back() / eachOf100.back());
    rest.push_back(costs[0].frame);
  }

  const auto us = [](const std::vector<double>& seconds) { return Median(seconds) * 1e6; };
  return {
      {"animal_vs_sweep", bySweep, Figure::Bar::AtMost, 0.2,
       fmt::format("{:.2f} us an animal, {:.2f} us a sweep", us(perAnimal), us(perSweep))},
      {"scaling", byCount, Figure::Bar::AtMost, 1.15,
       fmt::format("{:.2f} us each of 1000, {:.2f} us each of 100, beside {:.0f} us for the rest",
                   us(eachOf1000), us(eachOf100), us(rest))},
  };
}
