/*
 * Prepares a level, starts it, runs its clock, and pauses or clears it. SetupLevelElements gathers
 * the scene's objects, wipes the last attempt, sets the goals and creates the player; play then
 * waits until StartLevel sets levelStarted and clears GamePaused. From there OnFrame counts down a
 * time limit and calls Fail when it runs out. PauseGame and Resume work through GamePaused and the
 * player's rig, and ResetLevelStats returns the shared state to that of no level. The rest answers
 * questions about weapon, health and waypoints, and switches sound and the X-ray view.
 */
#include "game/KorvelGameplayKit/Scripts/Enemy/AnimalAnimationManager.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/EnemySpawner.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/GenericAnimal.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/KillXEnemiesWaveManager.h"
#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Scripts/LevelIntroCutscene.h"
#include "game/KorvelGameplayKit/Scripts/Names.h"
#include "game/KorvelGameplayKit/Scripts/Social/SocialManager.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"
#include "game/KorvelGameplayKit/Utils/InputControls.h"
#include "game/KorvelGameplayKit/Utils/ScopeHandle.h"
#include "game/KorvelGameplayKit/Utils/WaypointHolder.h"
#include "game/weapons/playercontroller.h"
#include "game/weapons/sniper.h"
#include "game/weapons/weaponselector.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/PostVolume.h"
#include "platform/services/CustomEvents.h"
#include "platform/time/Time.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace Korvel {
namespace {

/// Added to the time limit, for the player to get his bearings.
constexpr float kGraceSeconds = 2;
constexpr float kStartHitpoints = 1000;
constexpr float kPainFlashDelay = 0.5f;

}  // namespace

void GameplayManager::SetupLevelElements() {
  killXEnemiesWaveManagers = Scenes::FindAll<KillXEnemiesWaveManager>();
  fararPointsGOs = Scenes::FindAllByTag(tag::kFinish);
  worldObjectsToHide = Scenes::FindByTag(tag::kWorldObjectToHide);
  ShowWorldObjects(true);
  // The reset must come before the lines below: it sets phase to NoLevel, destroys the listed
  // animals and zeroes the shot goals, which would undo the new level.
  ResetLevelStats();
  phase = Phase::Hunting;
  loadsAtSetup = Scenes::LoadsRequested();
  // The last attempt may have been left through the screens, with its extra time still marked as taken.
  timeRewardGiven = false;

  auto ui = UIManager::Instance();
  // A limit of 180 starts the clock at 182. Without a limit the value is zero, and OnFrame leaves
  // it alone.
  levelPlayTime = CurrentLevel->isTimeRestricted ? CurrentLevel->restrictionTime + kGraceSeconds : 0;
  ui->UpdateTimer(levelPlayTime);
  WPHolders = Scenes::FindAll<WaypointHolder>();
  SetUpGoals();
  InitPlayer();
  // Comes last because it needs the camera from InitPlayer and the animals from SetUpGoals.
  ToggleSounds(ui->GetSoundStatus());
}

void GameplayManager::SetUpGoals() {
  auto intro = Scenes::FindFirst<LevelIntroCutscene>();
  currentLevelBirdsToKill =
      IsKillXEnemiesScenario() ? GetTotalXAnimalsToHunt() : intro->GetLevelAnimalsLength();
  // Level::RandomizeData fills in both counts whether or not the goal is on, so the flags decide.
  // A goal that is off stays at the zero set by ResetLevelStats.
  if (CurrentLevel->headshotlevel) SetHeadshotCount(CurrentLevel->headshotCount);
  if (CurrentLevel->lungsshotLevel) SetLungshotCount(CurrentLevel->lungshotCount);
  // EnemyDead grants slow motion when the count falls to 1. A count that starts at 1 never does
  // that, so it is granted here.
  CanSlowMotion = currentLevelBirdsToKill <= 1;
  UIManager::Instance()->UpdateEnemyCount(currentLevelBirdsToKill);

  if (IsKillXEnemiesScenario()) {
    for (const auto& waves : killXEnemiesWaveManagers) {
      waves->Init();
      waves->SpawnNewKillXEnemies();
    }
  } else {
    for (const auto& animal : intro->Animals()) AddAnimalToSpawnedList(animal->Object());
  }
  intro->UpdateInitialInfoUI(currentLevelBirdsToKill);
}

int GameplayManager::GetTotalXAnimalsToHunt() const {
  int total = 0;
  for (const auto& waves : killXEnemiesWaveManagers) total += waves->enemiesToKill;
  return total;
}

void GameplayManager::InitPlayer() {
  instancedPlayer = Instantiate(GetCurrentPlayerWeaponData()->playerPrefab);
  for (const auto& set : WPHolders) {
    if (set->playerInitWpHolder) playerInitPosition = set->GetWaypointAtIndex(0);
  }
  instancedPlayer->SetForward(playerInitPosition->Forward());
  instancedPlayer->SetPosition(playerInitPosition->Position());

  playerController = instancedPlayer->GetInChildren<playercontroller>();
  playerController->Object().SetLocalPosition(kZero);
  playerController->hitpoints = kStartHitpoints;

  // The weapon's name is the part after the first "@": an object called "a@b" gives "b". A name
  // without "@" has no second part to take.
  SelectedWeaponName = Split(CurrentWeaponObject().Name(), "@").at(1);
  if (auto social = SocialManager::Instance()) {
    social->CheckForAchievementCompletion(false, true, 0, SelectedWeaponName);
  }
}

SceneObject& GameplayManager::CurrentWeaponObject() const {
  // The intro still hides the rig when the level starts.
  auto selector = instancedPlayer->GetInChildren<weaponselector>(Search::IncludeInactive);
  return *selector->Weapons.at(selector->currentWeapon);
}

void GameplayManager::StartLevel() {
  auto controls = InputControls::Instance();
  controls->scopeHandle->ResetScopeHandle();
  controls->GetPlayerInput();
  if (auto rifle = CurrentWeaponObject().Get<sniper>()) {
    controls->scopeHandle->SetZoomMinAndScopeHandleAngle(rifle->minScopeZoomFOV, ScopeHandle::kSniperLimit);
  }
  levelStarted = true;
  GamePaused = false;
  if (auto spawner = EnemySpawner::Instance()) spawner->StartSpawner();
  // Levels count from 0 in the code and from 1 in the event: index 0 sends level_started_1.
  CustomEvents::Send(fmt::format("level_started_{}", CurrentLevelNo + 1));
}

void GameplayManager::OnFrame() {
  if (GamePaused || !levelStarted || !CurrentLevel->isTimeRestricted) return;
  levelPlayTime -= Time::Delta();
  UIManager::Instance()->UpdateTimer(levelPlayTime);
  if (levelPlayTime <= 0) Fail(LevelFailType::TIMEUP);
}

// Does not touch timeRewardGiven, which the callers clear themselves, or currentLevelBirdsToKill,
// which SetUpGoals sets anew.
void GameplayManager::ResetLevelStats() {
  if (auto controls = InputControls::Instance()) controls->Reset();
  ShowRig(false);
  phase = Phase::NoLevel;
  levelStarted = false;
  GamePaused = true;
  levelPlayTime = 0;
  currentLevelBirdsKilled = 0;
  XRayEnabled = false;
  SetLungshotCount(0);
  SetHeadshotCount(0);
  EnemyFararCount = 0;
  CanSlowMotion = false;
  animalAlerted = false;
  DestroyAnimals();
}

void GameplayManager::ShowRig(bool show) {
  if (instancedPlayer) instancedPlayer->SetActive(show);
}

void GameplayManager::PauseGame() {
  GamePaused = true;
  if (!instancedPlayer) return;
  ShowRig(false);
  // The flash is switched off separately, so that it does not reappear together with the rig.
  // Resume brings it back half a second later, through ShowPainFlashAgain.
  playerController->painflashtexture->Object().SetActive(false);
}

void GameplayManager::Resume() {
  if (instancedPlayer) {
    ShowRig(true);
    StartSequence(ShowPainFlashAgain());
  }
  // The pause button is still there in the second before an ending shows, and must not restart the hunt.
  GamePaused = phase == Phase::Ending || phase == Phase::TimeUpOffer;
}

Sequence GameplayManager::ShowPainFlashAgain() {
  // Held in a local across the wait, since playerController may belong to a new player by then.
  const Ref<RawImage> flash = playerController->painflashtexture;
  co_await WaitSeconds(kPainFlashDelay);
  if (flash) flash->Object().SetActive(true);
}

void GameplayManager::ToggleXRayView(bool doNotSwitchOffOrganColliders) {
  XRayEnabled = !XRayEnabled;
  for (const auto& animal : LiveAnimals()) {
    if (auto looks = animal->Object().Get<AnimalAnimationManager>()) {
      looks->ToggleXRayView(doNotSwitchOffOrganColliders, true);
    }
  }
  const SceneObject& view = *playerController->mycamera;
  if (auto camera = view.Get<Camera>()) camera->postProcessing = true;
  if (auto volume = view.Get<PostVolume>()) volume->SetEnabled(XRayEnabled);
}

// Reaches only the animals alive at the call, and the listener only once InitPlayer has set
// playerController.
void GameplayManager::ToggleSounds(bool show) {
  if (playerController && playerController->mycamera) {
    if (auto listener = playerController->mycamera->Get<AudioListener>()) listener->SetEnabled(show);
  }
  for (const auto& animal : LiveAnimals()) animal->ToggleVolume(show);
}

void GameplayManager::ToggleSuspenseSound(bool play) {
  if (play) {
    suspenseAS->Play();
  } else {
    suspenseAS->Stop();
  }
}

void GameplayManager::ToggleEnemyIndicators() { UIManager::Instance()->ToggleIndicator(); }

// Besides the yes or no, the result carries the scope's overlay. Without a player, or for a weapon
// that is not in kScopedWeapons, it is a default Scope.
GameplayManager::Scope GameplayManager::IsScopeWeaponSelected() const {
  if (!instancedPlayer) return {};
  Log::Info("Value: {}", SelectedWeaponName);
  return ScopeOf(SelectedWeaponName);
}

GameplayManager::Scope GameplayManager::ScopeOf(std::string_view weaponName) {
  const auto scoped = std::ranges::find(kScopedWeapons, weaponName, &ScopedWeapon::name);
  if (scoped == kScopedWeapons.end()) return {};
  return {.scoped = true, .overlay = scoped->overlay};
}

int GameplayManager::GetPlayerHealth() const {
  // Fractions are cut off and negative values read as zero: 37.9 gives 37, and -5 gives 0.
  return playerController ? std::max(0, static_cast<int>(playerController->hitpoints)) : 0;
}

Ref<WaypointHolder> GameplayManager::GetRandomWaypointHolder(bool idleWpHolder) const {
  std::vector<Ref<WaypointHolder>> fitting;
  for (const auto& set : WPHolders) {
    // Both ends of the range count: a set for levels 2 to 5 still fits at 5. Asking for an idle
    // set narrows the choice, while not asking still allows idle ones. If nothing fits, the result
    // is null.
    const bool inRange = set->levelRange.x <= CurrentLevelNo && CurrentLevelNo <= set->levelRange.y;
    if (inRange && !set->playerInitWpHolder && (!idleWpHolder || set->idleWpHolder)) fitting.push_back(set);
  }
  return fitting.empty() ? nullptr : Random::Pick(fitting);
}

void GameplayManager::SetHeadshotCount(int count) {
  // Kept from going below zero, because EnemyDead adds both counts: a -1 here would cancel out an
  // open lungshot.
  headshotCount = std::max(count, 0);
  UIManager::Instance()->headshotCounterText->text = std::to_string(headshotCount);
}

void GameplayManager::SetLungshotCount(int count) {
  lungshotCount = std::max(count, 0);
  UIManager::Instance()->lungshotCounterText->text = std::to_string(lungshotCount);
}

}  // namespace Korvel
