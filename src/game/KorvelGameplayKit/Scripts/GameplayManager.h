// The level hub: it holds the catalogues and the player's progress, and runs every level.
//
// The screens load a level's scene and call `SetupLevelElements`, then `StartLevel`; animals and weapons
// report to it; it ends each attempt once, as completed or failed. It outlives every scene, so whatever it
// does after a wait first checks that the player is still in the attempt it was meant for.
//
// GameplayManager.cpp keeps the progress; ...Setup.cpp prepares and runs a level; ...Animals.cpp counts
// kills and raises alarms; ...Ending.cpp fails and completes.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/KorvelGameplayKit/Scripts/Enemy/AnimalName.h"
#include "game/KorvelGameplayKit/Scripts/Level.h"
#include "game/KorvelGameplayKit/Scripts/LevelFailType.h"
#include "game/KorvelGameplayKit/Scripts/PlayerWeaponData.h"
#include "game/KorvelGameplayKit/Utils/Singleton.h"

class AudioSource;
class playercontroller;
struct Material;

namespace Korvel {

class GenericAnimal;
class KillXEnemiesWaveManager;
class WaypointHolder;

class GameplayManager : public Singleton<GameplayManager> {
 public:
  static constexpr const char* CURRENTPLAYABLESCENE_PREFS = "CURRENTPLAYABLESCENE";
  static constexpr const char* CURRENTPLAYERPREFAB_PREFS = "CURRENTPLAYERPREFAB";
  static constexpr const char* TOTALCOINS_PREFS = "TOTALCOINS";
  static constexpr const char* TOTALBIRDS_KILLED = "TOTALBIRDSKILL";
  static constexpr const char* INTRO_CUTSCENE = "INTRO_CUTSCENE";
  /// The weapon that the second level gives away.
  static constexpr int kGiftWeapon = 2;

  struct ScopedWeapon {
    std::string_view name;
    /// Aiming covers the screen with the scope, rather than bringing the weapon's own sight to the eye.
    bool overlay;
  };
  /// Every weapon that aims through a scope.
  static constexpr std::array<ScopedWeapon, 5> kScopedWeapons{
      {{"CQ16", false}, {"crossbow", false}, {"m64C", false}, {"sniper", true}, {"AMrifle", true}}};

  /// How a weapon aims.
  struct Scope {
    bool scoped = false;
    /// Aiming covers the screen with the sniper's scope.
    bool overlay = false;
    bool operator==(const Scope&) const = default;
  };

  // Set by the designer.

  /// Show the cinematic at the first launch, for `cinematicTime` seconds.
  bool wantToPlayIntro = false;
  float cinematicTime = 0;
  std::string mainmenuSceneName;
  std::vector<LevelSceneData> levelSceneData;
  /// The scene of each entry of `levelSceneData`.
  std::vector<std::string> levelNames;
  /// Progress never passes the last of this many levels.
  int totalPlayableScenes = 0;
  std::vector<std::shared_ptr<PlayerWeaponData>> weaponsData;
  std::shared_ptr<Material> xRayMaterial_Body;
  std::shared_ptr<Material> xRayMaterial_Organs;
  /// Plays while animals make up their minds to flee.
  Ref<AudioSource> suspenseAS;
  Ref<AudioSource> afterLevelEndAS;

  // The player's progress.

  int totalCoins = 0;
  int totalBirdsKill = 0;
  /// The weapon whose rig the next set-up spawns.
  int weaponIndex = 0;
  /// From 0. After a completion it already names the next level, while `CurrentLevel` is the one just won.
  int CurrentLevelNo = 0;
  std::shared_ptr<Level> CurrentLevel;

  // The level being played.

  bool levelStarted = false;
  /// The animals, the player and the timer hold.
  bool GamePaused = false;
  /// Seconds left.
  float levelPlayTime = 0;
  /// Kills still needed.
  int currentLevelBirdsToKill = 0;
  /// One animal is left, so a killing shot may become the slow-motion bullet.
  bool CanSlowMotion = false;
  bool XRayEnabled = false;
  /// Animals that have escaped in this attempt.
  int EnemyFararCount = 0;
  int alertedEnemies = 0;
  AnimalName LastDeadAnimalName = AnimalName::AXIS_DEER;
  Ref<SceneObject> instancedPlayer;
  Ref<playercontroller> playerController;
  std::string SelectedWeaponName;
  /// The live animals.
  std::vector<Ref<SceneObject>> spawnedEnemies;
  std::vector<Ref<WaypointHolder>> WPHolders;
  std::vector<Ref<KillXEnemiesWaveManager>> killXEnemiesWaveManagers;
  /// The escape zones.
  std::vector<Ref<SceneObject>> fararPointsGOs;

  // Start-up and scenes.

  /// Loads the saved progress.
  void Init();
  /// The first scene to show: the cinematic once, the main menu ever after.
  std::string CanLoadIntro();
  void TimeToEndIntroScene();
  void LoadLevel(int updatedLevelIndex);
  /// The highest level index reached.
  int GetLastPlayedLevel() const;
  /// A designer's tool: draws new goals for the whole catalogue.
  void RandomizeLevels(Rng& random = Random::Stream());

  // Coins and weapons.

  void AddCoins(int coinsToAdd);
  /// The caller tests the balance first.
  void DeductCoins(int coinsToDeduct);
  int GetTotalCoins() const { return totalCoins; }
  int GetTotalBirdsKilled() const { return totalBirdsKill; }
  void UnlockWeapon(int index);
  /// Chooses a weapon for good.
  void UpdateCurrentPlayerPrefab(int newPrefabIndex);
  /// Lends a weapon, unsaved, and loads the last level reached.
  void UpdateOneTimePlayerPrefab(int newPrefabIndex);
  std::shared_ptr<PlayerWeaponData> GetCurrentPlayerWeaponData() const { return weaponsData.at(weaponIndex); }

  // Setting a level up and running it.

  void SetupLevelElements();
  void InitPlayer();
  void StartLevel();
  /// Clears the attempt's state, hides the rig and destroys the animals.
  void ResetLevelStats();
  void PauseGame();
  void Resume();
  void ToggleXRayView(bool doNotSwitchOffOrganColliders = false);
  void ToggleSounds(bool show);
  void ToggleSuspenseSound(bool play);
  void ToggleEnemyIndicators();

  bool IsKillXEnemiesScenario() const { return !killXEnemiesWaveManagers.empty(); }
  int GetTotalXAnimalsToHunt() const;
  /// How the weapon in hand aims; no scope without a rig.
  Scope IsScopeWeaponSelected() const;
  /// The same for any weapon, by the name in `SelectedWeaponName`, compared exactly.
  static Scope ScopeOf(std::string_view weaponName);
  int GetPlayerHealth() const;
  /// One of the sets meant for this level's animals; empty when none qualifies.
  Ref<WaypointHolder> GetRandomWaypointHolder(bool idleWpHolder) const;
  int CurrentLevelBirdsKilled() const { return currentLevelBirdsKilled; }
  /// The shots still required. Setting one keeps it at 0 or more and shows it on the HUD.
  int GetHeadshotCount() const { return headshotCount; }
  void SetHeadshotCount(int count);
  int GetLungshotCount() const { return lungshotCount; }
  void SetLungshotCount(int count);

  // The animals.

  const std::vector<Ref<SceneObject>>& GetSpawnedEnemies() const { return spawnedEnemies; }
  void AddAnimalToSpawnedList(Ref<SceneObject> genericAnimal);
  /// Does nothing to an object that is not listed.
  void RemoveAnimalFromList(Ref<SceneObject> enemy, bool destroy);
  /// On a kill-X level, ends the waves and destroys their animals.
  void ClearEnemyList();
  /// Counts a kill against the goals. The animal's object may be gone by now.
  void EnemyDead(Ref<SceneObject> deadEnemy);
  void UpdateBirdsKilled();
  /// Sets every attacker on the player, on levels that allow it.
  void AlertNearbyAnimals();
  /// Makes the timid animals near a shot flee, once in an attempt.
  void NazdeekWalaAnimalFararKraDo(Vec3 hitpoint);
  /// How many live animals are able to escape.
  int GetRemainingFararEnemies() const;

  // Endings. Start both sequences on the hub; whichever starts first in an attempt is the only one to act.

  Sequence LevelFailed(LevelFailType levelFailType);
  Sequence LevelCompleted();
  void PerformLevelCompletion();
  void GiveLevelReward();
  void UpdateCurrentPlayableScene();
  /// Resumes an attempt whose time ran out. Does nothing unless that offer is open.
  void RewardExtraTime();
  /// Triples the reward that was paid last, even if the video ends when another level has been loaded.
  void RewardXCoins();
  /// The hunt is on, perhaps paused: it has been set up, no ending has begun and the player has not left.
  bool IsHuntOn() const { return phase == Phase::Hunting && !HasPlayerLeft(loadsAtSetup); }

 protected:
  void OnFirstFrame() override { Init(); }
  void OnFrame() override;

 private:
  enum class Phase { NoLevel, Hunting, Ending, TimeUpOffer };

  /// Another scene has been asked for since `loads` had been.
  static bool HasPlayerLeft(int loads) { return Scenes::LoadsRequested() != loads; }

  Level& LevelAt(int index) const { return *levelSceneData.at(index).level; }
  void SetUpGoals();
  SceneObject& CurrentWeaponObject() const;
  void ShowRig(bool show);
  Sequence ShowPainFlashAgain();
  /// A copy, so that animals may come and go while it is walked.
  std::vector<Ref<GenericAnimal>> LiveAnimals() const;
  void DestroyAnimals();
  void StopWaves();
  void Fail(LevelFailType cause) { StartSequence(LevelFailed(cause)); }
  void Complete();
  void CloseTheHunt();
  void ShowWorldObjects(bool show);
  /// Pays and unlocks, without a screen, for a player who left before the ending could show.
  void KeepWinQuietly(int completedLevelNo);
  bool IsWeaponGiftDue(int completedLevelNo) const;
  /// Unlocks and saves the level that follows, and returns its index.
  int UnlockLevelAfter(int completedLevelNo);

  Phase phase = Phase::NoLevel;
  /// `Scenes::LoadsRequested` when this attempt was set up.
  int loadsAtSetup = 0;
  /// Whose reward was paid last.
  std::shared_ptr<Level> rewardedLevel;
  int currentLevelBirdsKilled = 0;
  int headshotCount = 0;
  int lungshotCount = 0;
  bool timeRewardGiven = false;
  /// The flee has happened in this attempt.
  bool animalAlerted = false;
  Ref<SceneObject> playerInitPosition;
  Ref<SceneObject> worldObjectsToHide;
};

}  // namespace Korvel
