/*
 * Lists the levels, describes the chosen one and starts it. Opening the info panel records the
 * level in `currentIndex` for a later `LoadLevel(kChosenLevel)` and saves it as the level the list
 * returns to. Starting a level first checks that the selected weapon suits it.
 */
#include "game/KorvelGameplayKit/Scripts/UI/LevelSelectionUI.h"

#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Scripts/Level.h"
#include "game/KorvelGameplayKit/Scripts/Social/GAManager.h"
#include "game/KorvelGameplayKit/Scripts/UI/UILevelButton.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"
#include "game/KorvelRemoteAds/Scripts/AdNetworks.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace Korvel {
namespace {

Level& LevelAt(int index) { return *GameplayManager::Instance()->levelSceneData.at(index).level; }

bool IsUnlockedAsSaved(int index) {
  // `CheckStatus` runs before the lock is read, so that the buttons do not show a stale state.
  Level& level = LevelAt(index);
  level.CheckStatus();
  return level.IsUnlocked();
}

}  // namespace

bool LevelSelectionUI::IsWeaponFitFor(int levelIndex, std::span<const int> preciseWeapons) {
  const Level& level = LevelAt(levelIndex);
  // A level that asks for neither shot accepts whatever weapon is selected, and the list is not
  // consulted.
  if (!level.headshotlevel && !level.lungsshotLevel) return true;
  return std::ranges::count(preciseWeapons, GameplayManager::Instance()->weaponIndex) > 0;
}

void LevelSelectionUI::OnEnable() {
  // A borrowed weapon hides the way back until its level loads, which a weapon gate may have prevented.
  backButton->SetActive(true);
  UpdateUI();
}

void LevelSelectionUI::OnFirstFrame() {
  levelInfoPanel->SetActive(false);
  lowWeaponPopup->SetActive(false);
  for (int i = 0; i < std::ssize(levelButtons); ++i) levelButtons[i]->Init(i, IsUnlockedAsSaved(i), *this);
  // Sets the index that the scroll below starts from. The scroll advances it in memory only, so
  // that step does not add up in the saved value over restarts.
  SaveUpdateCurrentLevelIndex(Prefs::GetInt(CURRENT_LEVEL_INDEX));
  UpdateLevelsScrollRectPos();
}

void LevelSelectionUI::UpdateUI() {
  for (int i = 0; i < std::ssize(levelButtons); ++i) levelButtons[i]->UpdateUI(IsUnlockedAsSaved(i));
}

void LevelSelectionUI::SaveUpdateCurrentLevelIndex(int index) {
  currentLevelIndex = index;
  Prefs::SetInt(CURRENT_LEVEL_INDEX, index);
}

void LevelSelectionUI::UpdateLevelsScrollRectPos() {
  // Past the end every position is the first page, so the count stops there.
  currentLevelIndex = std::min(currentLevelIndex, kPages * kLevelsPerPage) + 1;
  // Index 20 has become 21 here, which gives page 1 and position 0.1106814. Index 149 becomes 150,
  // which gives page 10, past the last page, so the list goes to position 0.
  const int page = std::max(0, currentLevelIndex / kLevelsPerPage);
  levelButtonsScrollRect->SetNormalizedPosition(page < kPages ? static_cast<float>(page) * kPageStep : 0);
}

void LevelSelectionUI::OpenLevelInfoPanel(int levelIndex) {
  // Kept apart from `currentLevelIndex`, which the scroll moves on by one and which therefore
  // cannot stand for the level the player chose.
  currentIndex = levelIndex;
  SaveUpdateCurrentLevelIndex(levelIndex);
  const Level& level = LevelAt(levelIndex);
  timeText->text = level.isTimeRestricted ? UIManager::GetFormatedTime(level.restrictionTime) : "0:00";
  rewardText->text = std::to_string(level.hasReward ? level.reward : 0);
  noteText->SetActive(level.aiAdjustable);
  levelInfoPanel->SetActive(true);
}

void LevelSelectionUI::LoadLevel(int levelIndex) {
  if (const auto ads = KorvelRemoteAds::AdNetworks::Instance()) ads->ShowInterstitialAdLevelSelection();
  // `kChosenLevel` stands for the level in the open panel; another value is used as the level's
  // index itself.
  const int index = levelIndex == kChosenLevel ? currentIndex : levelIndex;
  // Must precede the load. A refusal shows the warning and returns, so the info panel stays open
  // and the player can try again with another weapon.
  if (!IsWeaponFitFor(index, kPreciseWeapons)) {
    lowWeaponPopup->SetActive(true);
    return;
  }
  GAManager::Instance()->NewProgressionEvent(ProgressionStatus::Undefined, "Level NO_ ",
                                             std::to_string(index), "Selecting Level");
  GameplayManager::Instance()->LoadLevel(index);
  UIManager::Instance()->ShowLoadingScreenFromButtonClick();
  backButton->SetActive(true);
  levelInfoPanel->SetActive(false);
}

}  // namespace Korvel
