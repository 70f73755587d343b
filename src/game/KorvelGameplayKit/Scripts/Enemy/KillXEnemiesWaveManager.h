// Sends animals across a kill-X level in small waves until the player has killed enough of them.
//
// A level is a kill-X level exactly when its scene holds one or more of these.
#pragma once

#include <vector>

#include "platform/scene/Template.h"

namespace Korvel {

class WaypointHolder;

class KillXEnemiesWaveManager : public Component {
 public:
  /// An `animalHealth` that leaves each template its own.
  static constexpr float kTemplateHealth = -1;

  int enemiesToKill = 0;
  std::vector<Template> enemyPrefabs;
  /// The gap between two spawns, in seconds of real time.
  float minWaitTimeToRespawn = 1;
  float maxWaitTimeToRespawn = 1;
  /// The upper bound is never reached unless it equals the lower.
  int minEnemiesPerWave = 0;
  int maxEnemiesPerWave = 0;
  float animalScale = 1;
  float animalHealth = kTemplateHealth;

  /// Collects the level's kill-X sets.
  void Init();
  /// Starts a wave, unless one is being spawned or enough animals live.
  void SpawnNewKillXEnemies();
  Sequence KillXEnemiesWave();
  /// A manager stopped in the middle of a wave stays busy, and so starts no other.
  void StopKillXEnemyCoroutine() { wave.Stop(); }

 private:
  void SpawnAnimal();
  void EndWave();

  bool busyInKillXEnemiesSpawning = false;
  SequenceHandle wave;
  std::vector<Ref<WaypointHolder>> killXEnemiesWpHolders;
  std::vector<Ref<WaypointHolder>> allAnimalsWP;
  std::vector<Ref<WaypointHolder>> allBirdsWP;
};

}  // namespace Korvel
