/*
 * Takes damage off an animal's health and turns its death into the level's events: goal counts,
 * the kill report, the alarm to animals nearby and a body. Damage passes the latest hit zone to
 * Dead, which can also be called directly. Both turn back for an animal already marked dead. The
 * report goes out at once, or waits in a sequence on the hub while the camera follows a bullet.
 * The body is either a separate corpse or the animal itself.
 */
#include "game/KorvelGameplayKit/Scripts/Enemy/AnimalDamageManager.h"

#include "game/KorvelGameplayKit/Scripts/Enemy/AnimalAnimationManager.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/EnemyCollider.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/EnemySpawner.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/GenericAnimal.h"
#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Scripts/Names.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"
#include "game/KorvelGameplayKit/Utils/BulletCam.h"

namespace Korvel {
namespace {

constexpr float kBloodSeconds = 2.5f;

}  // namespace

void AnimalDamageManager::OnCreate() {
  genericAnimal = Object().Get<GenericAnimal>();
  Listen(kDamageMessage, &AnimalDamageManager::Damage);
}

bool AnimalDamageManager::IsDead() const {
  // Either mark is enough, as LeaveCorpse sets isDead without touching the state.
  return genericAnimal->isDead || genericAnimal->myState == AnimalState::DEAD;
}

// Both values change, so a call before the first frame survives OnFirstFrame copying totalHealth
// into CurrentHealth.
void AnimalDamageManager::UpdateTotalHealth(float newHealth) { CurrentHealth = totalHealth = newHealth; }

void AnimalDamageManager::Damage(float damage) {
  if (IsDead()) return;
  CurrentHealth -= damage;
  // Exactly zero is a death: two hits of 50 kill an animal with 100.
  if (CurrentHealth <= 0) {
    Dead(genericAnimal->deadByAnimalCollider);
  } else {
    genericAnimal->AnimalGetHit();
  }
  UIManager::Instance()->PlayEnemyHitEffect();
}

void AnimalDamageManager::Dead(Ref<EnemyCollider> enemyCollider) {
  if (IsDead()) return;
  auto hub = GameplayManager::Instance();
  auto looks = Object().Get<AnimalAnimationManager>();
  if (enemyCollider && looks->showXRayView) {
    // The count falls by one for either side of the head as well as for HEADSHOT.
    if (enemyCollider->IsHead()) hub->SetHeadshotCount(hub->GetHeadshotCount() - 1);
    if (enemyCollider->IsLungs()) hub->SetLungshotCount(hub->GetLungshotCount() - 1);
  }
  if (BulletCam::IsFollowingBullet()) {
    hub->StartSequence(WaitForBulletCamUnfollow(Object(), genericAnimal->animalName));
  } else {
    // The animal still exists here, since LeaveCorpse destroys it only further down.
    hub->EnemyDead(Object());
  }
  hub->AlertNearbyAnimals();
  looks->SwitchOffXRayView();

  const float bodySeconds = Random::Range(deadbodyHideTimeRange.x, deadbodyHideTimeRange.y);
  if (deadbody) {
    LeaveCorpse(bodySeconds);
  } else {
    // Stored before the animal dies, so that its death works with this call's zone and not with
    // that of an older hit.
    genericAnimal->deadByAnimalCollider = enemyCollider;
    genericAnimal->Dead(bodySeconds);
  }
}

void AnimalDamageManager::LeaveCorpse(float seconds) {
  // The object lasts to the end of the frame, and a shotgun's next pellet must not kill it again.
  genericAnimal->isDead = true;
  Instantiate(deadbody, Object().Position(), Object().Rotation()).DestroyAfter(seconds);
  // On a level without a spawner this does nothing, and GenericAnimal's OnDestroy takes the animal
  // off the hub's list.
  EnemySpawner::Delist(Object());
  Object().Destroy();
}

Sequence AnimalDamageManager::WaitForBulletCamUnfollow(Ref<SceneObject> animal, AnimalName species) {
  // Taken before the first wait, so that a load requested during the waiting shows as a different
  // number.
  const int loads = Scenes::LoadsRequested();
  do {
    co_await WaitEndOfFrame();
  } while (BulletCam::IsFollowingBullet());
  // The kill belongs to its own level, and to no later one.
  if (Scenes::LoadsRequested() != loads) co_return;
  auto hub = GameplayManager::Instance();
  // The hub cannot ask an animal that is gone what it was, yet the trophy must be the right one.
  if (!animal) hub->LastDeadAnimalName = species;
  hub->EnemyDead(animal);
}

void AnimalDamageManager::ShowBloodImpact(Vec3 hitPoint, Vec3 normal) {
  if (!hitEffect) return;
  // Turns the effect's up axis to the surface normal, so the blood leaves the body at the hit
  // point.
  SceneObject& blood = Instantiate(hitEffect, hitPoint, FromToRotation(kUp, normal));
  blood.SetParent(&Object());
  blood.DestroyAfter(kBloodSeconds);
}

}  // namespace Korvel
