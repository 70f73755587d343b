// A small game for testing the hub and the animals: the real managers, HUD and rig on a gentle slope, with
// plain animals and five levels that each test furnishes for itself.
#pragma once

#include <functional>
#include <vector>

#include "game/KorvelGameplayKit/Scripts/Enemy/AnimalAnimationManager.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/AnimalDamageManager.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/EnemyCollider.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/GenericAnimal.h"
#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Scripts/HunterScene.h"
#include "game/KorvelGameplayKit/Scripts/LevelIntroCutscene.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"
#include "game/KorvelGameplayKit/Utils/WaypointHolder.h"
#include "tests/support/EngineTest.h"

namespace Korvel {

class HuntTest : public EngineTest {
 protected:
  static constexpr int kLevels = 5;
  static constexpr int kReward = 70;
  static constexpr float kTimeLimit = 60;
  static constexpr float kTrophySeconds = 5;
  /// Every clip of the test animal lasts this long.
  static constexpr float kClipSeconds = 0.8f;
  /// The first level on which animals flee.
  static constexpr int kSkittishLevel = 3;

  void OnStart() override;

  static GameplayManager& Hub() { return *GameplayManager::Instance(); }
  static UIManager& Screens() { return *UIManager::Instance(); }
  static LevelIntroCutscene& Intro() { return *Scenes::FindFirst<LevelIntroCutscene>(); }
  static Level& Goals(int level) { return *Hub().levelSceneData.at(level).level; }

  /// Loads a level with whatever `furnish` adds to the bare slope, and sets it up as far as its intro.
  void Load(int level, std::function<void()> furnish);
  /// The same, and starts it.
  void Play(int level, std::function<void()> furnish);
  /// Plays a level with that many animals standing in a row.
  void PlayWithHerd(int level, int count);
  [[nodiscard]] bool Shows(UIState state, float within = 10);

  static Vec3 OnGround(float x, float z) { return {x, 0.1f * z, z}; }
  /// A peaceful animal, 100 health strong, with a collider for each hit zone and every clip but the attack's
  /// death.
  static Template Beast(std::function<void(GenericAnimal&)> change = nullptr);
  static WaypointHolder& AddSet(const std::vector<Vec3>& points);
  /// It stands on a route of one point, and walks a longer one. It is added to `animals`.
  GenericAnimal& AddAnimal(const std::vector<Vec3>& route,
                           std::function<void(GenericAnimal&)> change = nullptr);
  static void AddVolume(std::string tag, Vec3 center);
  static HunterScene& AddHunterScene();

  /// As a weapon does it.
  static void Shoot(Ref<GenericAnimal> animal, float damage = 100,
                    AnimalColliderType zone = AnimalColliderType::BODY_LEFT);
  static bool Plays(Ref<GenericAnimal> animal, std::string_view clip);

  std::vector<Ref<GenericAnimal>> animals;

 private:
  void BuildLevel();

  std::function<void()> furnish_;
};

}  // namespace Korvel
