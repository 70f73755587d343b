// The shipped game on a shooting range: the first level with its land and animals cleared away, flat ground
// at height 0, and the player at the origin facing +Z.
#pragma once

#include "content/Layers.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/AnimalDamageManager.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/EnemyCollider.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/GenericAnimal.h"
#include "game/weapons/WeaponController.h"
#include "game/weapons/playercontroller.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/weaponselector.h"
#include "platform/physics/ColliderShape.h"
#include "platform/time/Time.h"
#include "tests/support/GameTest.h"
#include "tools/common/Hands.h"

/// Indices into the catalogue.
enum Weapon {
  kRifle,
  kCrossbow,
  kMarksman,
  kShotgun,
  kCarbine,
  kAssault,
  kHeavy,
  kBelted,
  kRotary,
  kTwin,
  kBow
};

class RangeTest : public GameTest {
 protected:
  using Zone = Korvel::AnimalColliderType;

  RangeTest() { frameSeconds = 1.0f / 60; }

  /// Returns with the weapon drawn and ready, and with kills to spare, so that there is no slow motion.
  void Enter(int weapon);
  /// The next kill is the level's last.
  static void LeaveOneKill();

  /// A deer side-on to the player, crossing his front unless it is idle.
  Korvel::GenericAnimal& AddDeer(float distance, Korvel::AnimalState state = Korvel::AnimalState::IDLE);
  static SceneObject& AddObstacle(Vec3 center, Vec3 size, Layer layer = content::kPropLayer);
  static float HealthOf(const Korvel::GenericAnimal& animal);
  static Vec3 MiddleOf(const Korvel::GenericAnimal& animal, Zone zone);

  static playercontroller& Player() { return *Hub().playerController; }
  static weaponselector& Selector() { return *Player().Object().Get<weaponselector>(); }
  static WeaponController& Gun() { return *Selector().Weapons.at(0)->Get<WeaponController>(); }
  static raycastfire& ShotEngine() { return *Gun().rayfirer->Get<raycastfire>(); }

  /// Lays the line of fire exactly on `point`, and fires before anything can move.
  static void ShootAt(Vec3 point);
  void Tap(Key key);
  /// Opens the pause screen for a while, and returns to the hunt.
  void PauseAndResume();
  void WaitUntilReady();
};
