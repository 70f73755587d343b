// Keeps a level filled with animals for as long as it runs: a first group, then waves of single spawns.
//
// Where there is one, an animal that reaches an escape zone is merely replaced.
#pragma once

#include <vector>

#include "game/KorvelGameplayKit/Utils/Singleton.h"
#include "platform/scene/Template.h"

class EnemySpawner : public Singleton<EnemySpawner> {
 public:
  std::vector<Template> deerPrefabs;
  std::vector<Template> normalAnimalsPrefabs;
  std::vector<Template> attackAnimalsPrefabs;
  std::vector<Template> birdsPrefabs;
  /// The parent of each point carries the waypoint set that its animals follow.
  std::vector<Ref<SceneObject>> animalSpawnPoints;
  std::vector<Ref<SceneObject>> birdSpawnPoints;

  void StartSpawner();
  /// A forced spawn is never a bird.
  void SpawnNewAnimal(bool forceSpawnAnimals);
  /// Starts a wave, unless one is running or enough animals live.
  void SpawnAnimalsWave();
  Sequence SpawnAnimals();
  /// Delists a dead or escaped animal, and refills the level when it was the last.
  void RemoveAnimalFromList(Ref<SceneObject> animal);
  /// Takes the animal off the lists of the spawner and the hub. False on a level without a spawner.
  static bool Delist(SceneObject& animal);

 protected:
  /// Lives and dies with its level.
  void OnCreate() override {}

 private:
  void Spawn(const std::vector<Template>& prefabs, const std::vector<Ref<SceneObject>>& points, int index);

  std::vector<Ref<SceneObject>> spawnedAnimals;
  int currentAnimalSpawnIndex = 0;
  int currentBirdSpawnIndex = 0;
  /// A wave, or the pause after it, is running.
  bool waitingForWaveTimeEnd = false;
};
