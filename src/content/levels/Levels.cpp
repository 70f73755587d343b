/*
 * Fills the hub's catalogue with levels and registers a builder for the scene of each. The
 * catalogue must be filled before a scene is built, because the builder reads its goals back from
 * there. Both sides call PlanLevel with the same index and goals, and its random draws are seeded
 * by the index, so the scene matches its entry.
 */
#include "content/levels/Levels.h"

#include <fmt/core.h>

#include "content/levels/LevelPicture.h"
#include "content/levels/Quarry.h"
#include "content/levels/Stage.h"
#include "content/levels/Stakes.h"
#include "content/levels/StandInCamera.h"
#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Utils/WaypointHolder.h"

namespace content {
namespace {

/// Changing it changes the goals of every level after the handmade ones, for every player.
constexpr uint64_t kGoalSeed = 20;
// The index is added to it, so a level has the same layout each time it is built.
constexpr uint64_t kLayoutSeed = 0xf1e1d;

void SetGoals(Korvel::Level& level, const HandmadeLevel& handmade) {
  level.totalAnimalsToHunt = handmade.plan.Goal();
  level.restrictionTime = handmade.seconds;
  level.reward = handmade.reward;
  level.headshotCount = handmade.headShots;
  level.headshotlevel = handmade.headShots > 0;
  level.lungshotCount = handmade.lungShots;
  level.lungsshotLevel = handmade.lungShots > 0;
  level.aiAdjustable = handmade.plan.Has(Role::Attacks);
}

void BuildLevel(int index) {
  const auto hub = Korvel::GameplayManager::Instance();
  const Korvel::Level& goals = *hub->levelSceneData.at(index).level;
  const LevelPlan plan = PlanLevel(index, goals);

  Land land = LandOf(index);
  Field field(land, kLayoutSeed + index);
  // The start faces +Z exactly: the player's body takes the rig's yaw a second time.
  field.AddSet("Player start", {land.Stand()}).playerInitWpHolder = true;
  if (plan.kind == HuntKind::Waves) {
    AddWaves(field, plan);
  } else {
    AddHerds(field, plan, goals.HasShotGoals());
  }
  if (plan.kind == HuntKind::Endless) AddSpawner(field, plan);
  const Stage stage(land, plan.time);
  // Comes after the herds and waves, since placing animals also reserves corridors and cover in
  // the land.
  land.Build();
  AddStakes(land);

  AddIntro(stage, index, plan, goals);
  AddHunterScene(stage, plan, hub->weaponIndex);
  StandInCamera::Add(field.Eye());
}

}  // namespace

std::string LevelName(int index) { return fmt::format("Level {}", index + 1); }

// Appends to the hub's lists, so call it once per hub.
void AddLevelCatalogue(Korvel::GameplayManager& hub) {
  for (int i = 0; i < kLevelCount; ++i) {
    hub.levelNames.push_back(SceneNameOf(i));
    hub.levelSceneData.push_back({std::make_shared<Korvel::Level>(), hub.levelNames.back()});
  }
  hub.totalPlayableScenes = kLevelCount;
  Rng goals(kGoalSeed);
  // Needs the entries to exist already, and must run before SetGoals, or the draw would overwrite
  // the handmade goals.
  hub.RandomizeLevels(goals);

  for (int i = 0; i < kLevelCount; ++i) {
    Korvel::Level& level = *hub.levelSceneData[i].level;
    if (i < std::ssize(HandmadeLevels())) SetGoals(level, HandmadeLevels()[i]);
    const LevelPlan plan = PlanLevel(i, level);
    level.displayName = LevelName(i);
    level.displaySprite = LevelPicture(plan.habitat, plan.time);
    level.isFree = i == 0;
    level.hasReward = true;
  }
}

void RegisterLevelScenes() {
  // The index is captured by value, as the builder runs long after the loop has ended.
  for (int i = 0; i < kLevelCount; ++i) Scenes::Register(SceneNameOf(i), [i] { BuildLevel(i); });
}

}  // namespace content
