/*
 * Flies one shot and settles what it hits. `SimpleFire` and `SlowmotionFire` set the direction,
 * `Fire` launches the body, and each physics step renews its velocity until `OnCollision` takes
 * the first hit. A slow-motion shot steers toward its chosen point and kills outright, while a
 * plain one flies along its nose and takes off `damage`. The bullet camera is shared, and while it
 * follows one bullet no other can be fired.
 */
#include "game/KorvelGameplayKit/Utils/Bullet.h"

#include "game/KorvelGameplayKit/Scripts/Enemy/AnimalDamageManager.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/EnemyCollider.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/GenericAnimal.h"
#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"
#include "game/KorvelGameplayKit/Utils/BulletCam.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/physics/Collision.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/Renderer.h"
#include "platform/time/Time.h"

using Korvel::GameplayManager;
using Korvel::GenericAnimal;

namespace {

constexpr float kUnfollowedSpeed = 200;
constexpr float kLeastPitchDrop = 0.5f;
constexpr float kMostPitchDrop = 2;
constexpr float kPitchFallRate = 0.3f;
constexpr float kBloodTime = 3;
constexpr float kLingerTime = 0.5f;

}  // namespace

void Bullet::OnCreate() {
  myRB = Object().Get<RigidBody>();
  myAudioSource = Object().Get<AudioSource>();
  if (!slowmoCamera) slowmoCamera = Object().GetInChildren<Camera>(Search::IncludeInactive);
  slowmoCamera->Object().SetActive(false);
  HandleAnimalLights();
}

void Bullet::HandleAnimalLights() {
  const auto screens = Korvel::UIManager::Instance();
  // Without a screen manager the scene counts as day.
  const bool lit = switchLightAtDay || (screens && screens->IsNightSceneLoaded());
  for (const auto& light : bulletLights) light->SetActive(lit);
}

void Bullet::SlowmotionFire(SceneObject& animal, Vec3 point, bool followBullet,
                            std::shared_ptr<const AudioClip> fireClip) {
  // Leaves before anything is changed, so a refused bullet stays unfired and has no target.
  if (BulletCam::IsFollowingBullet()) return;
  target = animal;
  hitPoint = point;
  // Only the starting direction; once the bullet is fired, `OnFrame` aims it at `hitPoint`.
  fireDirection = Normalized(animal.Position() - Object().Position());
  animal.Get<GenericAnimal>()->SlowMotionCameraActivated();

  if (followBullet) {
    // With no speed and no call to `Fire`, the bullet does not launch itself here; the camera
    // takes charge of it.
    moveSpeed = 0;
    slowmoCamera->Object().SetActive(true);
    BulletCam::Instance()->StartFollow(*this);
  } else {
    moveSpeed = kUnfollowedSpeed;
    Fire();
    BulletCam::Instance()->DoJustSlowmo();
  }
  isSlowmoFire = true;

  if (myAudioSource) {
    // The shot starts on a lowered pitch, which `OnFrame` then brings down by a further 0.3 a
    // second.
    myAudioSource->pitch -= Random::Range(kLeastPitchDrop, kMostPitchDrop);
    myAudioSource->clip = std::move(fireClip);
    myAudioSource->Play();
  }
  // The zones stay as they were, or the body would now be in the way of a shot at the lungs.
  if (const auto hub = GameplayManager::Instance(); hub->XRayEnabled) hub->ToggleXRayView(true);
}

void Bullet::SimpleFire(Vec3 direction, std::shared_ptr<const AudioClip> fireClip) {
  if (BulletCam::IsFollowingBullet()) return;
  fireDirection = direction;
  Fire();
  if (!myAudioSource) return;
  myAudioSource->loop = false;
  myAudioSource->clip = std::move(fireClip);
  myAudioSource->Play();
}

// Expects `fireDirection` and `moveSpeed` to be set already. `destroyAfter` removes a bullet that
// never hits anything.
void Bullet::Fire() {
  isFired = true;
  myRB->AddForce(fireDirection * moveSpeed * Time::FixedStep(), ForceMode::Acceleration);
  myRB->SetVelocity(fireDirection * moveSpeed);
  Object().DestroyAfter(destroyAfter);
}

void Bullet::OnFrame() {
  if (!isFired) return;
  // Without a target, or after the hit, there is no point to steer at, so the direction simply
  // follows the way the bullet faces.
  if (hitted || !isSlowmoFire || !target) {
    fireDirection = Object().Forward();
    return;
  }
  fireDirection = Normalized(hitPoint - Object().Position());
  if (myAudioSource) myAudioSource->pitch -= kPitchFallRate * Time::Delta();
}

void Bullet::OnPhysicsStep() {
  // Set anew each step, so gravity or drag cannot bend or slow the flight. After the hit the body
  // is kinematic and is left alone.
  if (isFired && !hitted) myRB->SetVelocity(fireDirection * moveSpeed);
}

void Bullet::OnCollision(const Collision& collision) {
  // Only the first contact of a fired bullet counts. It lingers for a while after a hit, and
  // further contacts must not do damage again.
  if (!collision.collider || !isFired || hitted) return;
  Hide();
  const auto hub = GameplayManager::Instance();
  // The hub is told before it is known what was struck, so a shot into the ground also disturbs
  // the animals.
  hub->NazdeekWalaAnimalFararKraDo(collision.point);
  hub->AlertNearbyAnimals();
  hitted = true;
  myRB->SetKinematic(true);

  SceneObject& struck = collision.collider->Object();
  // The collider may belong to a part of the body, while the health sits on the animal's root
  // object. A root without it means a miss.
  SceneObject& animal = struck.Root();
  const auto health = animal.Get<Korvel::AnimalDamageManager>();
  if (!health) {
    BulletCam::Instance()->ResetBulletCam();
    Object().Destroy();
    return;
  }

  Log::Info("Collided with collider: {}", struck.Name());
  if (bloodEffect) {
    SceneObject& blood = Instantiate(bloodEffect, collision.point);
    // Tied to the part that was struck, so the blood moves with the animal.
    blood.SetParent(&struck);
    blood.DestroyAfter(kBloodTime);
  }
  if (isSlowmoFire) {
    // The part that was struck is passed along; `damage` plays no role in a slow-motion hit.
    health->Dead(struck.Get<Korvel::EnemyCollider>());
    HandOverCamera(animal);
  } else {
    health->Damage(damage);
  }
  Object().DestroyAfter(kLingerTime);
}

void Bullet::HandOverCamera(SceneObject& animal) {
  const auto spine = animal.Get<GenericAnimal>()->spineBone;
  // The camera goes over to the animal, by its spine if it has one, because the bullet is about to
  // be destroyed.
  BulletCam::Instance()->UpdateTarget(spine ? *spine : animal);
  slowmoCamera->SetEnabled(false);
  // Bullets carried as children vanish too. `Hide` only turns off renderers, so the objects
  // themselves last until this one is destroyed.
  for (const auto& companion : Object().GetAllInChildren<Bullet>()) companion->Hide();
}

void Bullet::Hide() {
  for (const auto& renderer : myRenderers) {
    if (renderer) renderer->SetEnabled(false);
  }
}

void Bullet::OnDestroy() {
  // Undoes the `SlowMotionCameraActivated` of `SlowmotionFire`, whether the bullet hit or ran out
  // of time. A plain shot has no target and skips this.
  if (const auto animal = target ? target->Get<GenericAnimal>() : nullptr)
    animal->SlowMotionCameraDeActivated();
}
