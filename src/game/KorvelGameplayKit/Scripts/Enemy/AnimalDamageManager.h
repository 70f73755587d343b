// An animal's health, and what its death means for the level. Answers the message "Damage".
#pragma once

#include "game/KorvelGameplayKit/Scripts/Enemy/AnimalName.h"
#include "platform/scene/Template.h"

namespace Korvel {

class EnemyCollider;
class GenericAnimal;

class AnimalDamageManager : public Component {
 public:
  float totalHealth = 100;
  /// The blood at a hit. Optional.
  Template hitEffect;
  /// A corpse that takes the animal's place. Optional.
  Template deadbody;
  /// Seconds that a body stays.
  Vec2 deadbodyHideTimeRange{5, 15};
  /// `totalHealth` from the first frame on.
  float CurrentHealth = 0;

  void Damage(float damage);
  /// Kills the animal. `enemyCollider` is the zone that was hit, or empty.
  void Dead(Ref<EnemyCollider> enemyCollider);
  void ShowBloodImpact(Vec3 hitPoint, Vec3 normal);
  void UpdateTotalHealth(float newHealth);
  /// Reports the kill once the bullet camera has let go. It runs on the hub, since a corpse may have
  /// replaced the animal by then.
  static Sequence WaitForBulletCamUnfollow(Ref<SceneObject> animal, AnimalName species);

 protected:
  void OnCreate() override;
  void OnFirstFrame() override { CurrentHealth = totalHealth; }

 private:
  bool IsDead() const;
  void LeaveCorpse(float seconds);

  Ref<GenericAnimal> genericAnimal;
};

}  // namespace Korvel
