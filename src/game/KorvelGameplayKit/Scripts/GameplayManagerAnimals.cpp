/*
 * Keeps spawnedEnemies, the list of animals in play, and judges the hunt each time one of them
 * dies. EnemyDead is the centre: it lowers the number still to kill, takes the body off the list,
 * adds to the totals and then fails the level, completes it, calls a new wave or lets the hunt go
 * on. Other methods work on the same list to frighten, count or remove animals.
 */
#include "game/KorvelGameplayKit/Scripts/Enemy/GenericAnimal.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/KillXEnemiesWaveManager.h"
#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"
#include "platform/core/Counting.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/prefs/Prefs.h"

namespace Korvel {
namespace {

/// Before this level index, animals put up with being shot at.
constexpr int kFirstLevelWithFlight = 3;
constexpr float kFrightRadius = 150;
/// A kill that leaves no more than this many alive calls the next kill-X wave.
constexpr size_t kThinHerd = 2;

}  // namespace

std::vector<Ref<GenericAnimal>> GameplayManager::LiveAnimals() const {
  std::vector<Ref<GenericAnimal>> animals;
  for (const auto& object : spawnedEnemies) {
    if (auto animal = object ? object->Get<GenericAnimal>() : nullptr) animals.push_back(animal);
  }
  return animals;
}

void GameplayManager::AddAnimalToSpawnedList(Ref<SceneObject> genericAnimal) {
  spawnedEnemies.push_back(genericAnimal);
}

void GameplayManager::RemoveAnimalFromList(Ref<SceneObject> enemy, bool destroy) {
  // An object that is not on the list is neither logged nor destroyed, so a repeated call for the
  // same animal does nothing.
  if (!enemy || std::erase(spawnedEnemies, enemy) == 0) return;
  Log::Info("Removing Enemy({}) from list.", enemy->Name());
  if (destroy) enemy->Destroy();
}

void GameplayManager::DestroyAnimals() {
  // The list is emptied before the first Destroy, so a callback that edits spawnedEnemies cannot
  // upset this loop.
  for (const auto& animal : std::exchange(spawnedEnemies, {})) {
    if (animal) animal->Destroy();
  }
}

void GameplayManager::StopWaves() {
  for (const auto& waves : killXEnemiesWaveManagers) waves->StopKillXEnemyCoroutine();
}

void GameplayManager::ClearEnemyList() {
  if (!IsKillXEnemiesScenario()) return;
  StopWaves();
  DestroyAnimals();
}

void GameplayManager::EnemyDead(Ref<SceneObject> deadEnemy) {
  int& left = currentLevelBirdsToKill;
  // The count stops at zero. Going from 2 to 1 allows slow motion for the last shot.
  if (left > 0 && --left == 1) CanSlowMotion = true;
  UIManager::Instance()->UpdateEnemyCount(left);
  Log::Info("BirdsToKill({}), SlowMotion({})", left, BoolText(CanSlowMotion));
  std::erase(spawnedEnemies, deadEnemy);
  UpdateBirdsKilled();
  if (IsKillXEnemiesScenario() && left <= 1) CanSlowMotion = true;

  const Ref<GenericAnimal> animal = deadEnemy ? deadEnemy->Get<GenericAnimal>() : nullptr;
  if (left == 0 && animal) LastDeadAnimalName = animal->animalName;
  // A kill made while an ending is under way is counted, but decides nothing.
  if (!IsHuntOn()) return;

  // The level is lost once fewer animals remain than open goals: 2 left with 2 headshots and 1
  // lungshot open gives 2 < 3 and HEADSHOT_MISSED, which a tie also gives. This comes before the
  // test for zero, so a last kill with a goal still open fails the level.
  if (CurrentLevel->HasShotGoals() && left < headshotCount + lungshotCount) {
    ClearEnemyList();
    CanSlowMotion = false;
    Fail(headshotCount < lungshotCount ? LevelFailType::LUNGSHOT_MISSED : LevelFailType::HEADSHOT_MISSED);
  } else if (left == 0) {
    Complete();
  } else if (IsKillXEnemiesScenario() && spawnedEnemies.size() <= kThinHerd) {
    if (animal && animal->waveManager) animal->waveManager->SpawnNewKillXEnemies();
  } else if (EnemyFararCount > 0) {
    Fail(LevelFailType::ENEMY_FARAR);
  }
}

void GameplayManager::UpdateBirdsKilled() {
  totalBirdsKill = SaturatingSum(totalBirdsKill, 1);
  ++currentLevelBirdsKilled;
  Prefs::SetInt(TOTALBIRDS_KILLED, totalBirdsKill);
  if (auto ui = UIManager::Instance()) ui->UpdateTotalBirdsKilledText(totalBirdsKill);
}

void GameplayManager::AlertNearbyAnimals() {
  if (!CurrentLevel->aiAdjustable) return;
  for (const auto& animal : LiveAnimals()) animal->AttackOnAlert();
}

void GameplayManager::NazdeekWalaAnimalFararKraDo(Vec3 hitpoint) {
  if (IsKillXEnemiesScenario() || animalAlerted || CurrentLevelNo < kFirstLevelWithFlight) return;
  for (const auto& animal : LiveAnimals()) {
    // animalAlerted is tested once, before the loop, so one shot can scare every animal in range,
    // while later shots scare none until ResetLevelStats clears it. An animal at exactly 150
    // stays.
    if (animal->canAttack || Distance(animal->Object().Position(), hitpoint) >= kFrightRadius) continue;
    animalAlerted = true;
    animal->FaraHoJao();
  }
}

int GameplayManager::GetRemainingFararEnemies() const {
  const auto mayFlee = [](const Ref<GenericAnimal>& animal) { return animal->fararHoSktaHai; };
  return static_cast<int>(std::ranges::count_if(LiveAnimals(), mayFlee));
}

}  // namespace Korvel
