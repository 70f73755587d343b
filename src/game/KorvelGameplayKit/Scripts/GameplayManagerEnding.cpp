/*
 * Ends a level, won or lost, and pays out for it. LevelFailed and LevelCompleted are sequences
 * that first take phase out of the hunt, wait a moment, clear the view with CloseTheHunt and then
 * move on to a set piece, a screen or the main menu. After their waits they ask HasPlayerLeft,
 * since the player may have gone elsewhere; a win is then still kept, by KeepWinQuietly. A first
 * time-up only suspends the level, and RewardExtraTime can take it up again.
 */
#include "game/KorvelGameplayKit/Scripts/Enemy/GenericAnimal.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/KillXEnemiesWaveManager.h"
#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Scripts/HunterScene.h"
#include "game/KorvelGameplayKit/Scripts/LevelIntroCutscene.h"
#include "game/KorvelGameplayKit/Scripts/Names.h"
#include "game/KorvelGameplayKit/Scripts/Social/GAManager.h"
#include "game/KorvelGameplayKit/Scripts/Social/SocialManager.h"
#include "game/KorvelGameplayKit/Scripts/UI/LevelSelectionUI.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"
#include "game/KorvelRemoteAds/Scripts/AdNetworks.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/time/Time.h"

namespace Korvel {
namespace {

/// Seconds of game time from the deciding moment to the ending's first screen.
constexpr float kEndingDelay = 1;
constexpr float kSlowMotionEndingDelay = 2.5f;
/// Added to the time limit when extra time is granted.
constexpr float kExtraTimeGrace = 1;
constexpr int kVideoRewardFactor = 3;
/// The first completion of this level gives a weapon away.
constexpr int kGiftLevelNo = 1;

UIState ScreenFor(LevelFailType cause) {
  // The entries stand in the order of LevelFailType's values, which index the table unchecked; a
  // new cause needs its screen at the matching place.
  constexpr std::array kScreens{UIState::TIMEUP_FAILED, UIState::HEALTH_FAILED, UIState::HEADSHOT_FAILED,
                                UIState::LUNGSHOT_FAILED, UIState::ENEMY_FARAR};
  return kScreens[static_cast<size_t>(cause)];
}

void ShowLevelEndAd() {
  if (auto ads = KorvelRemoteAds::AdNetworks::Instance()) ads->ShowInterstitialAdLevelEnd();
}

}  // namespace

Sequence GameplayManager::LevelFailed(LevelFailType levelFailType) {
  if (!IsHuntOn()) co_return;
  // Set before the first wait, so that a second ending raised meanwhile is turned away by
  // IsHuntOn.
  phase = Phase::Ending;
  // A copy, because SetupLevelElements overwrites loadsAtSetup if another level is set up during
  // the waits.
  const int loads = loadsAtSetup;
  const bool timeUp = levelFailType == LevelFailType::TIMEUP;

  Log::Info("Level failed due to {}", NameOf(levelFailType));
  GAManager::Instance()->NewProgressionEvent(ProgressionStatus::Fail, "Level NO_ ", CurrentLevel->ToString(),
                                             fmt::format("Level Failed By : {}", NameOf(levelFailType)));
  ToggleSuspenseSound(false);
  if (timeUp) {
    // Animals are only paused when time runs out, because RewardExtraTime may need them again.
    for (const auto& animal : LiveAnimals()) animal->PauseMeForTimeup();
  } else {
    ClearEnemyList();
  }
  GamePaused = true;

  // A loss can come during slow motion and then waits 2.5 seconds instead of 1. A win needs no
  // such case, as Complete restores normal speed first.
  co_await WaitSeconds(Time::Scale() < 1 ? kSlowMotionEndingDelay : kEndingDelay);
  if (HasPlayerLeft(loads)) co_return;
  CloseTheHunt();

  const auto setPieces = Scenes::FindFirst<HunterScene>();
  if (setPieces && levelFailType == LevelFailType::ENEMY_FARAR) {
    co_await WaitSeconds(setPieces->ShowHunterScene(HunterSceneType::MISSED_SHOT));
    if (HasPlayerLeft(loads)) co_return;
    setPieces->Object().SetActive(false);
  }

  auto ui = UIManager::Instance();
  ui->UpdateUI(ScreenFor(levelFailType));
  if (timeUp) ui->ShowRewardTimeUI(!timeRewardGiven);
  if (timeUp && !timeRewardGiven) {
    // The level stays started and its animals stand ready, in case the player takes the offer.
    phase = Phase::TimeUpOffer;
  } else {
    // Either the extra time is used up or the cause was another one, so there is nothing to resume
    // and the level is cleared away.
    timeRewardGiven = false;
    ResetLevelStats();
  }
  ShowWorldObjects(false);
  ShowLevelEndAd();
}

void GameplayManager::Complete() {
  Time::SetScale(1);
  Time::SetFixedStep(Time::kNormalFixedStep);
  ClearEnemyList();
  CanSlowMotion = false;
  ToggleSuspenseSound(false);
  StartSequence(LevelCompleted());
}

Sequence GameplayManager::LevelCompleted() {
  if (!IsHuntOn()) co_return;
  phase = Phase::Ending;
  const int loads = loadsAtSetup;
  // Noted now, since CurrentLevelNo may name another level by the time the wait is over.
  const int levelNo = CurrentLevelNo;
  GamePaused = true;
  StopWaves();

  co_await WaitSeconds(kEndingDelay);
  if (HasPlayerLeft(loads)) {
    KeepWinQuietly(levelNo);
    co_return;
  }
  CloseTheHunt();
  if (auto ui = UIManager::Instance()) ui->UpdateCurrentBirdsKilledText(currentLevelBirdsKilled);
  GiveLevelReward();
  UpdateCurrentPlayableScene();

  const auto setPieces = Scenes::FindFirst<HunterScene>();
  const bool showsTrophy = setPieces && setPieces->canPlayerHunterScene;
  const float trophySeconds = showsTrophy ? setPieces->ShowHunterScene(HunterSceneType::LEVEL_COMPLETED) : 0;
  co_await WaitSeconds(trophySeconds);
  // A player who skipped the trophy may be on his way to the next level by now.
  if (HasPlayerLeft(loads)) co_return;
  if (showsTrophy) setPieces->Object().SetActive(false);
  Scenes::Load(kMainMenuScene);
  // SkipScene may have run PerformLevelCompletion already. Its ResetLevelStats cleared
  // levelStarted, so the completion is not reported twice.
  if (levelStarted) PerformLevelCompletion();
}

void GameplayManager::CloseTheHunt() {
  if (auto intro = Scenes::FindFirst<LevelIntroCutscene>()) intro->StopAllAudioSources();
  if (afterLevelEndAS) afterLevelEndAS->Play();
  ShowRig(false);
  if (auto ui = UIManager::Instance()) ui->UpdateUI(UIState::NONE);
}

void GameplayManager::ShowWorldObjects(bool show) {
  if (worldObjectsToHide) worldObjectsToHide->SetActive(show);
}

void GameplayManager::PerformLevelCompletion() {
  GAManager::Instance()->NewProgressionEvent(ProgressionStatus::Complete, "Level NO_ ",
                                             CurrentLevel->ToString(), "Level Complete");
  UIManager::Instance()->UpdateUI(UIState::BEFORE_LEVELCOMPLETED);
  ShowLevelEndAd();
  ShowWorldObjects(false);
  timeRewardGiven = false;
  if (auto social = SocialManager::Instance()) {
    social->ReportScore(totalBirdsKill);
    social->CheckForAchievementCompletion(true, false, totalBirdsKill, "");
  }
  ResetLevelStats();
}

void GameplayManager::GiveLevelReward() {
  // Remembered whatever the reward type, for RewardXCoins to look at later.
  rewardedLevel = CurrentLevel;
  if (CurrentLevel->rewardType != RewardType::CURRENCY) return;
  AddCoins(CurrentLevel->reward);
  UIManager::Instance()->UpdateCoinsEarnedText(CurrentLevel->reward);
}

void GameplayManager::UpdateCurrentPlayableScene() {
  auto ui = UIManager::Instance();
  // Must be asked before UnlockLevelAfter, which unlocks the very level whose lock tells
  // IsWeaponGiftDue that this is the first completion.
  if (IsWeaponGiftDue(CurrentLevelNo)) ui->UnlockAndUpdateWeapon();
  CurrentLevelNo = UnlockLevelAfter(CurrentLevelNo);
  ui->levelSelectionUI->Get<LevelSelectionUI>()->UpdateLevelsScrollRectPos();
}

// Grants what GiveLevelReward and UpdateCurrentPlayableScene would, but without their calls to the
// UI, and leaves CurrentLevelNo and rewardedLevel as they are, since the player is elsewhere by
// now. The level is found by the number noted before the wait, not through CurrentLevel.
void GameplayManager::KeepWinQuietly(int completedLevelNo) {
  const Level& level = LevelAt(completedLevelNo);
  if (level.rewardType == RewardType::CURRENCY) AddCoins(level.reward);
  if (IsWeaponGiftDue(completedLevelNo)) UnlockWeapon(kGiftWeapon);
  UnlockLevelAfter(completedLevelNo);
}

bool GameplayManager::IsWeaponGiftDue(int completedLevelNo) const {
  return completedLevelNo == kGiftLevelNo && !LevelAt(kGiftLevelNo + 1).IsUnlocked();
}

int GameplayManager::UnlockLevelAfter(int completedLevelNo) {
  // The last level leads to itself: with 10 levels, index 9 gives min(10, 9) = 9. Replaying index
  // 3 when progress stands at 7 returns 4 but leaves the saved 7 alone.
  const int next = std::min(completedLevelNo + 1, totalPlayableScenes - 1);
  LevelAt(next).UpdateLevelStatus(ItemStatus::UNLOCKED);
  if (GetLastPlayedLevel() < next) Prefs::SetInt(CURRENTPLAYABLESCENE_PREFS, next);
  return next;
}

void GameplayManager::RewardExtraTime() {
  if (phase != Phase::TimeUpOffer || HasPlayerLeft(loadsAtSetup)) return;
  // The hunt must be on again before Complete is called below, or LevelCompleted would return at
  // once.
  phase = Phase::Hunting;
  if (IsKillXEnemiesScenario()) {
    for (const auto& animal : LiveAnimals()) animal->ResumeMeForTimeupReward();
    for (const auto& waves : killXEnemiesWaveManagers) waves->SpawnNewKillXEnemies();
  } else {
    for (const auto& animal : LiveAnimals()) animal->ResetMe();
  }
  levelPlayTime = CurrentLevel->restrictionTime + kExtraTimeGrace;
  ShowRig(true);
  UIManager::Instance()->UpdateUI(UIState::IN_GAME);
  GamePaused = false;
  // The next time-up then ends the level for good instead of making the offer again.
  timeRewardGiven = true;
  ShowWorldObjects(true);
  // The last animal may have fallen just after the bell.
  if (currentLevelBirdsToKill == 0) Complete();
}

void GameplayManager::RewardXCoins() {
  if (rewardedLevel->rewardType != RewardType::CURRENCY) return;
  // Comes on top of what GiveLevelReward has paid: a reward of 120 adds 360 more.
  const int coins = kVideoRewardFactor * rewardedLevel->reward;
  AddCoins(coins);
  UIManager::Instance()->UpdateCoinsEarnedText(coins);
  GAManager::Instance()->NewResourceEvent(ResourceFlow::Source, "Coins", coins, "3xCoins",
                                          "From Video Reward");
}

}  // namespace Korvel
