/*
 * Spawns a first group of animals, then waves of single spawns with pauses between them.
 * SpawnNewAnimal rolls a category, and Spawn creates the animal, sets its temper and state, starts
 * it and enters it in the spawner's and the hub's lists. SpawnAnimals calls SpawnAnimalsWave again
 * when its pause ends, and waitingForWaveTimeEnd keeps a second wave from starting meanwhile. An
 * animal that leaves goes through Delist, and an emptied list calls for a replacement or a new
 * wave.
 */
#include "game/KorvelGameplayKit/Scripts/Enemy/EnemySpawner.h"

#include "game/KorvelGameplayKit/Scripts/Enemy/AnimalAnimationManager.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/GenericAnimal.h"
#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Utils/WaypointHolder.h"
#include "platform/core/Log.h"

using Korvel::GameplayManager;

namespace {

// Where each category of animal ends on the roll. A forced spawn rolls no higher than the attackers.
constexpr float kDeerRoll = 0.4f;
constexpr float kOrdinaryRoll = 0.8f;
constexpr float kAttackerRoll = 1;
constexpr float kBirdRoll = 1.2f;

/// The share of the animals able to attack that are spawned peaceful.
constexpr float kPeacefulChance = 0.8f;

/// Drawn afresh before every spawn, so middling waves are the likeliest.
int DrawWaveSize() { return Random::Range(3, 6); }

}  // namespace

void EnemySpawner::StartSpawner() {
  waitingForWaveTimeEnd = false;
  currentAnimalSpawnIndex = 0;
  currentBirdSpawnIndex = 0;
  spawnedAnimals.clear();
  // The bound is drawn again at each test, but being 2 or 3 it still gives two or three animals.
  for (int i = 0; i < Random::Range(2, 4); ++i) SpawnNewAnimal(true);
}

void EnemySpawner::SpawnNewAnimal(bool forceSpawnAnimals) {
  // A roll up to 1.2 makes a third deer, a third ordinary animals, a sixth attackers and a sixth
  // birds. A forced roll up to 1 gives 40, 40 and 20 percent.
  const float roll = Random::Range(0.0f, forceSpawnAnimals ? kAttackerRoll : kBirdRoll);
  if (roll > kAttackerRoll) {
    // With no bird points the draw means nothing, but Spawn returns before using the index.
    currentBirdSpawnIndex = Random::Range(0, static_cast<int>(birdSpawnPoints.size()));
    Spawn(birdsPrefabs, birdSpawnPoints, currentBirdSpawnIndex);
  } else {
    const auto& prefabs = roll <= kDeerRoll       ? deerPrefabs
                          : roll <= kOrdinaryRoll ? normalAnimalsPrefabs
                                                  : attackAnimalsPrefabs;
    Spawn(prefabs, animalSpawnPoints, currentAnimalSpawnIndex);
  }

  const float moveOn = Random::Value();
  // The index advances only when the first test passes, about 55 times in 100, so neighbouring
  // spawns may share a point. With three points, index 2 becomes 3 and wraps to 0.
  if (moveOn <= Random::Range(0.3f, 0.8f) && ++currentAnimalSpawnIndex >= std::ssize(animalSpawnPoints)) {
    currentAnimalSpawnIndex = 0;
  }
}

void EnemySpawner::Spawn(const std::vector<Template>& prefabs, const std::vector<Ref<SceneObject>>& points,
                         int index) {
  if (prefabs.empty() || points.empty()) {
    Log::Error("The spawner has no template or no spawn point for this kind of animal.");
    return;
  }
  const SceneObject& point = *points[index];
  SceneObject& object = Instantiate(Random::Pick(prefabs), point.Position());
  auto animal = object.Get<Korvel::GenericAnimal>();
  if (animal->canAttack && Random::Value() < kPeacefulChance) animal->canAttack = false;
  animal->simpleRunEnabled = !animal->canAttack;
  // The state must be set before Init, which chooses a target for walkers and runners. Init makes
  // a bird walk whatever was drawn.
  animal->myState = Random::Value() <= 0.5f ? Korvel::AnimalState::WALK : Korvel::AnimalState::RUN;
  animal->Init(point.Parent()->Get<Korvel::WaypointHolder>());
  // Init destroys an animal whose waypoint set is missing or empty. Listed, it would count as
  // living and hold back waves.
  if (object.IsDoomed()) return;

  object.Get<Korvel::AnimalAnimationManager>()->JoinLevelXRayView();
  animal->HideIndicator();
  spawnedAnimals.push_back(object);
  GameplayManager::Instance()->AddAnimalToSpawnedList(object);
}

void EnemySpawner::SpawnAnimalsWave() {
  if (!GameplayManager::Instance()->levelStarted) return;
  // With 4 animals alive, a draw of 4 or 5 starts a wave and a draw of 3 does not.
  if (DrawWaveSize() >= std::ssize(spawnedAnimals) && !waitingForWaveTimeEnd) StartSequence(SpawnAnimals());
}

Sequence EnemySpawner::SpawnAnimals() {
  waitingForWaveTimeEnd = true;
  for (int i = 0; i < DrawWaveSize(); ++i) {
    // When the level stops, the flag stays set until StartSpawner clears it.
    if (!GameplayManager::Instance()->levelStarted) co_return;
    SpawnNewAnimal(false);
    co_await WaitSeconds(Random::Range(5.0f, 10.0f));
  }
  co_await WaitSeconds(Random::Range(8.0f, 13.0f));
  // Cleared before the call, which would otherwise refuse to start the next wave.
  waitingForWaveTimeEnd = false;
  SpawnAnimalsWave();
}

void EnemySpawner::RemoveAnimalFromList(Ref<SceneObject> animal) {
  std::erase(spawnedAnimals, animal);
  if (!spawnedAnimals.empty()) return;
  // The running wave may be in a long wait, so one animal is spawned now rather than leaving the
  // level empty.
  if (waitingForWaveTimeEnd) {
    SpawnNewAnimal(false);
  } else {
    SpawnAnimalsWave();
  }
}

bool EnemySpawner::Delist(SceneObject& animal) {
  auto spawner = Instance();
  if (!spawner) return false;
  // This may already add a replacement to the hub's list before the old animal is taken off it.
  spawner->RemoveAnimalFromList(animal);
  GameplayManager::Instance()->RemoveAnimalFromList(animal, false);
  return true;
}
