/*
 * Decides how a live animal answers the player and the zones it touches. An attacker is set on the
 * player, runs at him and strikes at intervals; a timid animal freezes in ALERTED, then bolts for
 * the farthest escape zone, where its arrival can fail the level. A hit interrupts either with a
 * timed flinch, after which the earlier state returns and the hub is told to alert the others.
 * Most steps only set state, target and flags, which the per-frame movement code then acts on.
 */
#include "game/KorvelGameplayKit/Scripts/Enemy/AnimalAnimationManager.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/EnemySpawner.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/GenericAnimal.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/KillXEnemiesWaveManager.h"
#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Scripts/Names.h"
#include "platform/animation/AnimationClip.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/time/Time.h"

namespace Korvel {
namespace {

/// From the decision to strike to the blow.
constexpr float kWindUp = 0.5f;
constexpr float kHitpointsPerDamage = 10;
/// The fright's clip is left a little before its end.
constexpr float kAlertClipShare = 0.9625f;
constexpr float kLookAbout = 1;
// Seconds that must pass between two searches by the same animal.
constexpr float kSniffInterval = 0.5f;

}  // namespace

void GenericAnimal::AttackOnAlert() {
  auto hub = GameplayManager::Instance();
  if (!canAttack || isAlerted || myState == AnimalState::DEAD || hub->IsKillXEnemiesScenario()) return;
  if (!playerTransform) FindPlayer();
  detectedTransform = playerTransform;
  target = detectedTransform->Position();
  // A flinching animal is given its target and counted, but its flinch is left to run out instead
  // of being cut short by RUN.
  if (myState == AnimalState::GETHIT) {
    lastState = myState;
  } else {
    Enter(AnimalState::RUN);
  }
  isAlerted = true;
  ++hub->alertedEnemies;
}

void GenericAnimal::Attack() {
  if (Time::Now() <= lastAttackTime) return;
  if (detectedTransform) target = detectedTransform->Position();
  const float distance = DistanceToTarget();
  if (distance > attackDistance) {
    Enter(AnimalState::RUN);
  } else if (distance > detectRadius) {
    // Reached only if detectRadius is smaller than attackDistance, since larger distances have
    // already gone to RUN.
    CalmDown();
  } else if (detectedTransform) {
    StartSequence(GiveDamage());
  }
  // Holds the time before which no new attack may begin, so a larger attackSpeed means slower
  // attacks: with 2, an attack at second 10 bars the next until after second 12. It is set on
  // every branch, and Pursue tests it too before entering ATTACK.
  lastAttackTime = Time::Now() + attackSpeed;
}

Sequence GenericAnimal::GiveDamage() {
  co_await WaitSeconds(kWindUp);
  PlayAnimation();
  const float attackDamage = Random::Range(attackDamageRange.x, attackDamageRange.y);
  // Tested again because the target may have gone during the wind-up. A drawn damage of 2.5 is
  // sent as 25.
  if (detectedTransform) detectedTransform->Send(kDamageMessage, attackDamage * kHitpointsPerDamage);
}

void GenericAnimal::FaraHoJao() {
  if (myState == AnimalState::DEAD || myState == AnimalState::ALERTED) return;
  if (!fararHoSktaHai || farar || !FarthestEscapeZone()) return;
  Log::Info("FaraHoJao...");
  // Set at once, so that a second call returns early and OnFrame leaves the animal standing while
  // the sequence plays.
  myState = AnimalState::ALERTED;
  StartSequence(AagyPichyDaikhKarBaghJao());
}

Sequence GenericAnimal::AagyPichyDaikhKarBaghJao() {
  if (myState == AnimalState::DEAD) co_return;
  auto hub = GameplayManager::Instance();
  hub->ToggleSuspenseSound(true);
  if (animManager->alertStart) {
    animManager->PlayAnimation(animManager->alertStart);
    co_await WaitSeconds(animManager->alertStart->length * kAlertClipShare);
  }
  co_await WaitSeconds(kLookAbout);
  // Whole numbers draw whole seconds with the upper bound left out, so a bird waits 2, 3 or 4
  // seconds; other animals wait a fraction between 0.5 and 1.
  const float hesitation = isBird ? Random::Range(2, 5) : Random::Range(0.5f, 1.0f);
  co_await WaitRealSeconds(hesitation);
  hub->ToggleSuspenseSound(false);

  detectedTransform = FarthestEscapeZone();
  // Without this flag Pursue would calm the animal down as soon as its target lay beyond
  // detectRadius, which the farthest zone often does.
  isAlerted = true;
  farar = true;
  // A flinch that outlasts the fright must end in the run, not back in the fright.
  lastStateBeforeHit = AnimalState::RUN;
  ChangeDirection();
  Enter(AnimalState::RUN);
}

Ref<SceneObject> GenericAnimal::FarthestEscapeZone() const {
  Ref<SceneObject> farthest;
  // Starts below any real distance, so a zone at distance 0 still counts. Of two equally far zones
  // the first listed wins, and with no zones the result is empty.
  float largest = -1;
  for (const auto& zone : GameplayManager::Instance()->fararPointsGOs) {
    const float distance = Distance(Object().Position(), zone->Position());
    if (distance <= largest) continue;
    largest = distance;
    farthest = zone;
  }
  return farthest;
}

void GenericAnimal::AnimalGetHit() {
  // A second hit during a flinch must not store GETHIT, or the animal would return to the flinch
  // when it ended.
  if (myState != AnimalState::GETHIT) lastStateBeforeHit = myState;
  Enter(AnimalState::GETHIT);
  CallAfter(kEndOfFlinch, animManager->getHitAnimTime, &GenericAnimal::ResetAnimStateAfterHit);
}

void GenericAnimal::ResetAnimStateAfterHit() {
  if (isDead) return;
  if (IsPlayPaused()) {
    // OnFrame picks this up on the first frame after the pause and calls this method again.
    flinchEndIsDue = true;
    return;
  }
  // Has to come before AttackOnAlert, which does not switch to RUN while the state is still
  // GETHIT.
  Enter(lastStateBeforeHit);
  AttackOnAlert();
  GameplayManager::Instance()->AlertNearbyAnimals();
}

void GenericAnimal::DoSniffing() {
  using enum AnimalState;
  if ((myState != IDLE && myState != WALK && myState != RUN) || Time::Now() <= lastDetectTime) return;
  for (const auto& collider : Physics::OverlapSphere(Object().Position(), detectRadius, detectionLayers)) {
    const std::string& tag = collider->Object().Tag();
    const auto marksPrey = [&](const std::string& wanted) { return tag == tag::kPlayer || tag == wanted; };
    // The player's tag matches whatever the list holds, but an empty detectTags matches nothing,
    // not even the player.
    if (std::ranges::none_of(detectTags, marksPrey)) continue;
    detectedTransform = collider->Object();
    target = detectedTransform->Position();
    Enter(RUN);
  }
  lastDetectTime = Time::Now() + kSniffInterval;
}

void GenericAnimal::OnTriggerStay(Collider& other) {
  // A body that slides or falls into a zone has not escaped.
  if (isDead || other.Object().Tag() != tag::kFinish) return;
  if (!GameplayManager::Instance()->IsKillXEnemiesScenario()) Escape();
}

void GenericAnimal::Escape() {
  if (EnemySpawner::Delist(Object())) {
    Object().Destroy();
    return;
  }
  auto hub = GameplayManager::Instance();
  ++hub->EnemyFararCount;
  hub->RemoveAnimalFromList(Object(), true);
  // Started on the hub because this animal is being destroyed. The count is taken after the
  // removal, so that this animal is not among those remaining.
  if (hub->GetRemainingFararEnemies() == 0) hub->StartSequence(hub->LevelFailed(LevelFailType::ENEMY_FARAR));
}

void GenericAnimal::OnTriggerEnter(Collider& other) {
  if (!waveManager) return;
  const std::string& tag = other.Object().Tag();
  // The removal comes first, so that the spawn request below finds one animal fewer alive.
  if (tag == tag::kBirdKiller) GameplayManager::Instance()->RemoveAnimalFromList(Object(), true);
  if (tag == tag::kBirdKiller || tag == tag::kRespawn) waveManager->SpawnNewKillXEnemies();
}

}  // namespace Korvel
