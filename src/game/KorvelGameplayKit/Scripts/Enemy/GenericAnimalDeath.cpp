/*
 * Takes an animal from its last live moment to the removal of its body. Dead runs once per animal:
 * it records the state the animal died in, stops what was running, and starts the sequences that
 * move the body and count down to its destruction. A running ground animal slides on, while a bird
 * falls until it lands. The choice of death clip rests on the recorded state and on the collider
 * that took the fatal hit, so that state has to be stored before DEAD replaces it.
 */
#include "game/KorvelGameplayKit/Scripts/Enemy/AnimalAnimationManager.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/AnimalDamageManager.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/EnemyCollider.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/EnemySpawner.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/GenericAnimal.h"
#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Scripts/Names.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/CharacterController.h"
#include "platform/time/Time.h"

namespace Korvel {
namespace {

/// A runner's body starts its slide at this speed and stops within a second.
constexpr float kSlideSpeed = 10;
/// Wings slow a dead bird's fall by this much.
constexpr float kWingDrag = 5;

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
  for (const auto& object : objects) object->SetActive(active);
}

}  // namespace

void GenericAnimal::Dead(float deadbodyHideTime) {
  if (isDead) return;
  isDead = true;
  auto hub = GameplayManager::Instance();
  // The test against 0 is needed because the count and the flag can disagree: a new wave resets
  // the count while older animals stay alerted, and a fleeing animal sets isAlerted without being
  // counted.
  if (isAlerted && hub->alertedEnemies > 0) --hub->alertedEnemies;
  lastState = myState;
  myState = AnimalState::DEAD;
  if (auto health = Object().Get<AnimalDamageManager>()) health->SetEnabled(false);
  // Comes before the sequences started below, which it would otherwise stop as well. It also calls
  // off a blow still in its wind-up.
  StopAllSequences();
  CancelCalls(kEndOfFlinch);

  // Has to precede the slide, which switches the character controller back on after this has
  // switched it off.
  HideMyColliders();
  PlayAnimation();
  if (!isBird && lastState == AnimalState::RUN) StartSequence(AnimalKoGhaseetoDeathKyWqt());
  if (myAudioSource && myAudioSource->clip == deathSound && !myAudioSource->IsPlaying()) {
    myAudioSource->mute = true;
  }
  EnemySpawner::Delist(Object());
  StartSequence(DestroyAndCheckIfDeadAnimIsPlayingOrNot(deadbodyHideTime));
  if (Object().Parent()) Object().SetParent(nullptr);
  HideIndicator();
}

// A bird keeps its controller for now, because the fall moves the body through it;
// ApplyDeadGravity switches the colliders off itself.
void GenericAnimal::HideMyColliders() {
  if (isBird) {
    StartSequence(ApplyDeadGravity());
    return;
  }
  characterController->SetEnabled(false);
  SetAllActive(colliders, false);
}

void GenericAnimal::ShowOnlyOrgansColliders(bool show) { SetAllActive(otherThanOrgansColliders, !show); }

// The zone is asked first and the state only when the zone gives null. An animal struck on
// BODY_LEFT while running gets null from the zone, as that clip is for a standing animal, and so
// ends up with runDeathClip. The result can still be null.
void GenericAnimal::DecideDeathAnimClip() {
  deathAnimClip = DeathClipForZone();
  if (!deathAnimClip) deathAnimClip = DeathClipForState();
}

std::shared_ptr<const AnimationClip> GenericAnimal::DeathClipForZone() const {
  const AnimalAnimationManager& clips = *animManager;
  const bool stood = lastState == AnimalState::IDLE;
  const bool moved = lastState == AnimalState::WALK || lastState == AnimalState::RUN;
  if (deadByAnimalCollider) {
    using enum AnimalColliderType;
    switch (deadByAnimalCollider->colliderType) {
      case BODY_LEFT: return stood ? clips.idleDeath_L : nullptr;
      case BODY_RIGHT: return stood ? clips.idleDeath_R : nullptr;
      case BODY_FRONT: return stood ? clips.idleDeath_F : nullptr;
      case HEAD_LEFT: return moved ? clips.runHeadDeath_L : stood ? clips.idleHeadDeath_L : nullptr;
      case HEAD_RIGHT: return moved ? clips.runHeadDeath_R : stood ? clips.idleHeadDeath_R : nullptr;
      default: break;
    }
  }
  // Reached without a fatal collider or with a zone not listed above; either side is then equally
  // likely.
  return Random::Value() < 0.5f ? clips.idleDeath_R : clips.idleDeath_L;
}

std::shared_ptr<const AnimationClip> GenericAnimal::DeathClipForState() const {
  const AnimalAnimationManager& clips = *animManager;
  using enum AnimalState;
  if (lastState == WALK || lastState == RUN) return clips.runDeathClip;
  if (lastState == ATTACK && clips.attackDeathClip) return clips.attackDeathClip;
  // Birds fall back on the idle clip here, while other animals get null and are left to the
  // fallback in the destroy sequence.
  if (lastState == ATTACK || lastState == GETHIT) return isBird ? clips.idleDeathClip : nullptr;
  return clips.idleDeathClip;
}

// Speed falls evenly with the time left: 10 at the start, 5 after half a second. The heading is
// the last one steered, since OnFrame no longer changes moveDirection once isDead is set.
Sequence GenericAnimal::AnimalKoGhaseetoDeathKyWqt() {
  characterController->SetEnabled(true);
  for (float left = 1; left > 0;) {
    MoveAnimal(left * kSlideSpeed);
    left -= Time::Delta();
    co_await WaitEndOfFrame();
  }
  characterController->SetEnabled(false);
}

Sequence GenericAnimal::ApplyDeadGravity() {
  characterController->SetEnabled(true);
  characterController->SetHeight(characterController->Height() / 2);
  SetAllActive(colliders, false);
  SetAllActive(otherThanOrgansColliders, false);

  while (!IsGrounded()) {
    characterController->SetEnabled(true);
    // Only y changes, so the bird keeps drifting the way it flew while it drops.
    moveDirection.y += Time::FixedStep() * gravityMultiplier * kGravity / kWingDrag;
    characterController->Move(moveDirection * Time::FixedStep());
    co_await WaitPhysicsStep();
  }
  auto animation = Object().Get<Animation>();
  animation->Play(kImpactClip);
  const float impactSeconds = animation->Length(kImpactClip);
  co_await WaitSeconds(impactSeconds);
  characterController->SetEnabled(false);
}

// A hide time of 0 or less skips both the clip and the countdown, and the object is destroyed
// straight away.
Sequence GenericAnimal::DestroyAndCheckIfDeadAnimIsPlayingOrNot(float deadbodyHideTime) {
  // Some deaths have no clip of their own, and the body must not be left standing.
  if (deadbodyHideTime > 0 && !animManager->IsLastPlayedAnimIsDeath()) {
    animManager->PlayAnimation(animManager->idleDeath_L);
  }
  while (deadbodyHideTime > 0) {
    deadbodyHideTime -= Time::Delta();
    co_await WaitEndOfFrame();
  }
  Object().Destroy();
}

void GenericAnimal::LoadOtherThanOrgansColliders() {
  ClearOrgansColliders();
  for (const auto& group : colliders) {
    // Inactive objects are included because these same objects get switched off by
    // ShowOnlyOrgansColliders and would otherwise be missed.
    for (const auto& zone : group->GetAllInChildren<EnemyCollider>(Search::IncludeInactive)) {
      if (!zone->IsOrgan()) otherThanOrgansColliders.push_back(zone->Object());
    }
  }
}

void GenericAnimal::SetupSpineBone() { spineBone = Object().FindDescendant(kRootBoneName)->Child(0); }

}  // namespace Korvel
