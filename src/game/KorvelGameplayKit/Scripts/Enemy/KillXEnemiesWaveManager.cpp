/*
 * Keeps a kill-X level stocked with animals, one wave at a time. A request is dropped while a wave
 * is in progress or enough animals live; otherwise a sequence waits for the level to start and
 * spawns animals at intervals. The busy flag spans the whole wave, and its end asks for the next
 * one once the player has a kill.
 */
#include "game/KorvelGameplayKit/Scripts/Enemy/KillXEnemiesWaveManager.h"

#include "game/KorvelGameplayKit/Scripts/Enemy/AnimalAnimationManager.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/AnimalDamageManager.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/GenericAnimal.h"
#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"
#include "game/KorvelGameplayKit/Utils/WaypointHolder.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace Korvel {
namespace {

constexpr float kWaveDelay = 0.5f;

}  // namespace

void KillXEnemiesWaveManager::Init() {
  killXEnemiesWpHolders.clear();
  for (const auto& set : GameplayManager::Instance()->WPHolders) {
    if (!set->killXEnemiesScenario) continue;
    killXEnemiesWpHolders.push_back(set);
    (set->airWpHolder ? allBirdsWP : allAnimalsWP).push_back(set);
  }
}

void KillXEnemiesWaveManager::SpawnNewKillXEnemies() {
  const int alive = static_cast<int>(GameplayManager::Instance()->spawnedEnemies.size());
  Log::Info("Spawning new Kill X Wave, busyInKillXEnemiesSpawning({}), spawnedEnemies.Count({})",
            BoolText(busyInKillXEnemiesSpawning), alive);
  // Draws 2 or 3. With up to 2 alive a wave always starts, with 3 only if 3 is drawn, and with 4
  // or more never.
  if (busyInKillXEnemiesSpawning || Random::Range(2, 4) < alive) return;
  busyInKillXEnemiesSpawning = true;
  wave = StartSequence(KillXEnemiesWave());
}

Sequence KillXEnemiesWaveManager::KillXEnemiesWave() {
  co_await WaitSeconds(kWaveDelay);
  auto hub = GameplayManager::Instance();
  hub->alertedEnemies = 0;
  if (killXEnemiesWpHolders.empty()) {
    Log::Error("Can not find waypoint holder enabled for 'kill x enemies'.");
    EndWave();
    co_return;
  }
  while (!hub->levelStarted) co_await WaitEndOfFrame();
  // The bound is drawn anew before each spawn. With 2 and 4 it is 2 or 3: two animals always come,
  // and a third only if the third draw gives 3.
  for (int i = 0; i < Random::Range(minEnemiesPerWave, maxEnemiesPerWave); ++i) {
    SpawnAnimal();
    co_await WaitRealSeconds(Random::Range(minWaitTimeToRespawn, maxWaitTimeToRespawn));
  }
  EndWave();
}

void KillXEnemiesWaveManager::EndWave() {
  // Cleared first, as SpawnNewKillXEnemies returns at once while it is set.
  busyInKillXEnemiesSpawning = false;
  if (GameplayManager::Instance()->CurrentLevelBirdsKilled() > 0) SpawnNewKillXEnemies();
}

void KillXEnemiesWaveManager::SpawnAnimal() {
  SceneObject& object = Instantiate(Random::Pick(enemyPrefabs));
  auto animal = object.Get<GenericAnimal>();
  const auto& sets = animal->isBird ? allBirdsWP : allAnimalsWP;
  const Ref<WaypointHolder> set = sets.empty() ? nullptr : Random::Pick(sets);
  // Without a usable set the animal stays where its template puts it. The scatter is a single draw
  // added to all three axes.
  if (set && !set->waypoints.empty()) {
    // A wave is scattered a little, so that its animals do not run in single file.
    object.SetPosition(set->GetWaypointAtIndex(0)->Position() + Vec3(Random::Range(-1.0f, 2.5f)));
  }
  object.SetLocalScale(Vec3(animalScale));
  animal->Init(set, this);
  // Init can doom the animal, which must then not be listed among the living.
  if (object.IsDoomed()) return;

  if (animalHealth != kTemplateHealth) object.Get<AnimalDamageManager>()->UpdateTotalHealth(animalHealth);
  object.Get<AnimalAnimationManager>()->JoinLevelXRayView();
  auto hub = GameplayManager::Instance();
  hub->AddAnimalToSpawnedList(object);
  hub->ToggleSounds(UIManager::Instance()->GetSoundStatus());
}

}  // namespace Korvel
