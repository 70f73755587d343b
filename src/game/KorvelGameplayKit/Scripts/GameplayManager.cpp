/*
 * Loads and saves the player's progress and picks the scene and weapon to play with. Init reads
 * the saved values and forces them into range before anything uses them; later changes to coins
 * and to the chosen weapon are written back at once. A lent weapon changes only the index in
 * memory, so the next start returns to the saved one.
 */
#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"

#include "game/KorvelGameplayKit/Scripts/Names.h"
#include "game/KorvelGameplayKit/Scripts/UI/LevelSelectionUI.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"
#include "platform/core/Counting.h"
#include "platform/prefs/Prefs.h"

namespace Korvel {
namespace {

constexpr const char* kEndOfCinematic = "TimeToEndIntroScene";
// Indices count from 0, so this is the third level.
constexpr int kFirstLevelWithShotGoals = 2;
constexpr int kFirstLevelWithAttackers = 4;

}  // namespace

void GameplayManager::Init() {
  // A balance or a count below nothing can only come from a damaged or edited save.
  totalCoins = std::max(0, Prefs::GetInt(TOTALCOINS_PREFS));
  totalBirdsKill = std::max(0, Prefs::GetInt(TOTALBIRDS_KILLED));
  CurrentLevelNo = GetLastPlayedLevel();
  // Needs at least one catalogue entry, since at throws on an empty one.
  CurrentLevel = rewardedLevel = levelSceneData.at(CurrentLevelNo).level;
  weaponIndex = Prefs::GetInt(CURRENTPLAYERPREFAB_PREFS);
  if (weaponIndex < 0 || weaponIndex >= std::ssize(weaponsData)) weaponIndex = 0;
  // An offer can count a video long before the store is first opened.
  for (const auto& weapon : weaponsData) weapon->Init();

  currentLevelBirdsToKill = -1;
  levelStarted = false;
  if (auto ui = UIManager::Instance()) ui->UpdateTotalBirdsKilledText(totalBirdsKill);
}

int GameplayManager::GetLastPlayedLevel() const {
  const int lastLevel = static_cast<int>(levelSceneData.size()) - 1;
  // With 10 levels a saved 12 becomes 9 and a saved -3 becomes 0. The lower limit is applied last,
  // so an empty catalogue, whose last index is -1, also gives 0.
  return std::max(0, std::min(Prefs::GetInt(CURRENTPLAYABLESCENE_PREFS), lastLevel));
}

std::string GameplayManager::CanLoadIntro() {
  if (Prefs::Has(INTRO_CUTSCENE) || !wantToPlayIntro) return kMainMenuScene;
  // Only the key's presence is tested, so the stored 0 is enough. It is written before the
  // cinematic plays, and quitting midway does not bring it back.
  Prefs::SetInt(INTRO_CUTSCENE, 0);
  CallAfter(kEndOfCinematic, cinematicTime, &GameplayManager::TimeToEndIntroScene);
  return kCinematicScene;
}

void GameplayManager::TimeToEndIntroScene() {
  // Drops the pending timed call, so that ending the cinematic early does not load the menu a
  // second time.
  CancelCalls(kEndOfCinematic);
  UIManager::Instance()->LoadScene(kMainMenuScene);
}

void GameplayManager::LoadLevel(int updatedLevelIndex) {
  // The menu works during the cinematic, whose end must not pull the player out of a level.
  CancelCalls(kEndOfCinematic);
  CurrentLevel = levelSceneData.at(updatedLevelIndex).level;
  CurrentLevelNo = updatedLevelIndex;
  UIManager::Instance()->LoadScene(levelNames.at(CurrentLevelNo));
}

void GameplayManager::RandomizeLevels(Rng& random) {
  for (int i = 0; i < std::ssize(levelSceneData); ++i) {
    // Levels 0 and 1 get neither kind of goal, 2 and 3 the first, and 4 onwards both.
    LevelAt(i).RandomizeData(i >= kFirstLevelWithShotGoals, i >= kFirstLevelWithAttackers, random);
  }
}

void GameplayManager::AddCoins(int coinsToAdd) {
  totalCoins = SaturatingSum(totalCoins, coinsToAdd);
  Prefs::SetInt(TOTALCOINS_PREFS, totalCoins);
}

// Goes through AddCoins so that the reduced balance is saved as well.
void GameplayManager::DeductCoins(int coinsToDeduct) { AddCoins(-coinsToDeduct); }

void GameplayManager::UnlockWeapon(int index) {
  weaponsData.at(index)->UpdateWeaponStatus(ItemStatus::UNLOCKED);
}

void GameplayManager::UpdateCurrentPlayerPrefab(int newPrefabIndex) {
  Prefs::SetInt(CURRENTPLAYERPREFAB_PREFS, newPrefabIndex);
  weaponIndex = newPrefabIndex;
}

void GameplayManager::UpdateOneTimePlayerPrefab(int newPrefabIndex) {
  // Set before the level loads, because its set-up spawns the rig this index names.
  weaponIndex = newPrefabIndex;
  *UIManager::oneTimeWeaponGotIndex = newPrefabIndex;
  auto ui = UIManager::Instance();
  ui->levelSelectionUI->Get<LevelSelectionUI>()->backButton->SetActive(false);
  ui->LoadLastPlayedLevel();
}

}  // namespace Korvel
