/*
 * Prepares an animal, starts and suspends its AI, and matches clip and sound to its state.
 * OnCreate has to come first, because it finds the components and rescales the speeds that Init
 * relies on. Init checks the waypoint set, settles the state and the first target, and only then
 * sets isInited and enables the controller. The pause and slow-motion methods clear isInited and
 * set it again. Enter records the former state in lastState, from which ResetMe works out where to
 * begin again.
 */
#include "game/KorvelGameplayKit/Scripts/Enemy/GenericAnimal.h"

#include "game/KorvelGameplayKit/Scripts/Enemy/AnimalAnimationManager.h"
#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Utils/WaypointHolder.h"
#include "game/weapons/playercontroller.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/physics/CharacterController.h"
#include "platform/rendering/Camera.h"
#include "platform/ui/IndicatorTarget.h"

namespace Korvel {
namespace {

constexpr float kTurnSpeed = 7;
constexpr float kViewCameraDepth = 999;
// The scale at which ScaledSpeed takes nothing off.
constexpr float kFullScale = 2.5f;
constexpr float kSpeedFactor = 1.85f;

/// Cries are mostly heard from everywhere, and a death wholly so: the player must not miss them.
constexpr float kCrySpatialBlend = 0.25f;
constexpr int kLowestPriority = 256;
constexpr size_t kAlternatingSteps = 2;
constexpr float kGapBetweenSteps = 0.125f;

}  // namespace

float GenericAnimal::ScaledSpeed(float speed, float scale) {
  // At scale 2.5 a speed of 3 becomes 5.55. At 1.25 a further 0.925 comes off, leaving 4.625. The
  // deduction depends on the scale alone, so it weighs more on a slow animal.
  return speed * kSpeedFactor - kSpeedFactor * (1 - scale / kFullScale);
}

bool GenericAnimal::IsPlayPaused() {
  auto hub = GameplayManager::Instance();
  // Without a hub, play counts as paused.
  return !hub || hub->GamePaused;
}

void GenericAnimal::OnCreate() {
  SceneObject& self = Object();
  if (!viewAnimal) self.SetLocalScale(Vec3(localScale));
  animManager = self.Get<AnimalAnimationManager>();
  characterController = self.Get<CharacterController>();
  myAudioSource = self.Get<AudioSource>();
  myUITarget = self.Get<IndicatorTarget>();
  // Inactive children are searched too, so that a camera already switched off still gets its
  // depth.
  if (auto viewCamera = self.GetInChildren<Camera>(Search::IncludeInactive)) {
    viewCamera->Object().SetActive(false);
    viewCamera->depth = kViewCameraDepth;
  }
  // The controller stays off until Init has found a usable waypoint set.
  characterController->SetEnabled(false);
  turnSpeed = kTurnSpeed;
  // The result replaces the authored speed, so scaling must happen once only. The saved copy is
  // what SlowMotionCameraDeActivated puts back.
  savedWalkSpeed = walkSpeed = ScaledSpeed(walkSpeed, localScale);
  savedRunSpeed = runSpeed = ScaledSpeed(runSpeed, localScale);
}

void GenericAnimal::OnDestroy() {
  Log::Info("I'm destroying: {}", Object().Name());
  // However it came to go, the hub must not keep counting it.
  if (auto hub = GameplayManager::Instance()) std::erase(hub->spawnedEnemies, Ref(Object()));
}

void GenericAnimal::Init(Ref<WaypointHolder> waypointHolder, Ref<KillXEnemiesWaveManager> manager) {
  waveManager = manager;
  Init(waypointHolder);
}

void GenericAnimal::Init(Ref<WaypointHolder> waypointHolder) {
  myWpHolder = waypointHolder;
  Init();
}

void GenericAnimal::Init() {
  // A preview needs no waypoints, and leaves before isInited is set, so its AI stays off.
  if (viewAnimal) {
    PlayAnimation();
    return;
  }
  // There would be nothing to aim at. A caller can learn of the removal through IsDoomed, as
  // EnemySpawner does.
  if (!myWpHolder || myWpHolder->waypoints.empty()) {
    Log::Error("{} has no waypoints to follow.", Object().Name());
    Object().Destroy();
    return;
  }
  if (isBird || GameplayManager::Instance()->IsKillXEnemiesScenario()) myState = AnimalState::WALK;
  // ResetMe starts from lastState, so an older state must not linger there after a fresh start.
  lastState = myState;
  initialTarget = myWpHolder->GetWaypointAtIndex(0);
  RestartDirectionTimer();

  if (myState == AnimalState::WALK || myState == AnimalState::RUN) {
    // On such a set the animal is in WALK but moves at runSpeed, and PlayAnimation gives it the
    // run clip to match. It follows its own index, whereas on other sets the first target comes
    // after the index kept by the set.
    if (myWpHolder->killXEnemiesScenario) {
      myState = AnimalState::WALK;
      walkSpeed = runSpeed;
      UpdateWaypointIndex();
      target = myWpHolder->GetWaypointAtIndex(lastWpIndex)->Position();
    } else {
      const int first = myWpHolder->GetNextWaypointIndex(myWpHolder->lastWaypointIndex);
      target = myWpHolder->GetWaypointAtIndex(first)->Position();
    }
  }
  PlayAnimation();
  isInited = true;
  characterController->SetEnabled(true);
  FindPlayer();
}

void GenericAnimal::FindPlayer() {
  if (auto player = GameplayManager::Instance()->playerController) playerTransform = player->Object();
}

void GenericAnimal::PauseMeForTimeup() {
  isInited = false;
  animManager->StopAnimation(true);
}

void GenericAnimal::ResumeMeForTimeupReward() {
  isInited = true;
  animManager->StopAnimation(false);
}

void GenericAnimal::ResetMe() {
  if (isDead) return;
  // A flinch or a fright is not a state to start in: nothing would be pending to end it.
  CancelCalls(kEndOfFlinch);
  flinchEndIsDue = false;
  // If the animal has already left a flinch, lastState can be GETHIT itself, and the state before
  // the hit is taken instead.
  myState = lastState == AnimalState::GETHIT ? lastStateBeforeHit : lastState;
  // ALERTED would leave it waiting too: an animal bound for an escape zone runs, any other stands
  // idle.
  if (myState == AnimalState::ALERTED) myState = farar ? AnimalState::RUN : AnimalState::IDLE;
  Object().SetPosition(myWpHolder->GetWaypointAtIndex(0)->Position());
  Init();
}

void GenericAnimal::SlowMotionCameraActivated() {
  // Zeroing loses the present speeds, and they come back from the copies made in OnCreate.
  walkSpeed = 0;
  runSpeed = 0;
  isInited = false;
  characterController->SetEnabled(false);
}

void GenericAnimal::SlowMotionCameraDeActivated() {
  // An animal killed by the bullet must not get its controller and AI back.
  if (myState == AnimalState::DEAD) return;
  walkSpeed = savedWalkSpeed;
  runSpeed = savedRunSpeed;
  characterController->SetEnabled(true);
  isInited = true;
}

void GenericAnimal::ToggleVolume(bool soundOn) {
  if (myAudioSource) myAudioSource->volume = soundOn ? 1 : 0;
}

void GenericAnimal::HideIndicator() {
  if (myUITarget) myUITarget->SetEnabled(false);
}

void GenericAnimal::Enter(AnimalState state) {
  // The old state has to be saved before it is overwritten. Entering the present state again makes
  // both equal.
  lastState = myState;
  myState = state;
  PlayAnimation();
}

void GenericAnimal::PlayAnimation() {
  AnimalAnimationManager& looks = *animManager;
  switch (myState) {
    case AnimalState::IDLE: looks.PlayAnimation(looks.idleClip); break;
    case AnimalState::WALK:
      looks.PlayAnimation(myWpHolder && myWpHolder->killXEnemiesScenario ? looks.runClip : looks.walkClip);
      break;
    case AnimalState::RUN: looks.PlayAnimation(looks.runClip); break;
    case AnimalState::ATTACK:
      looks.PlayAnimation(looks.attackClip);
      Voice(attackSound, kCrySpatialBlend);
      break;
    case AnimalState::GETHIT:
      looks.PlayAnimation(looks.hitClip);
      Voice(gethitSound, kCrySpatialBlend);
      break;
    case AnimalState::DEAD:
      // The death clip is picked at this moment, so it must be decided before it is played.
      DecideDeathAnimClip();
      looks.PlayAnimation(deathAnimClip);
      if (myAudioSource && deathSound) {
        myAudioSource->volume = 1;
        myAudioSource->priority = kLowestPriority;
      }
      Voice(deathSound, 0);
      break;
    // No clip or sound is started here, so whatever is playing goes on.
    case AnimalState::ALERTED: break;
  }
}

void GenericAnimal::Voice(const AudioClipPtr& clip, float spatialBlend) {
  if (!myAudioSource) return;
  // The source is shared with the footsteps. A cry plays once, and a state without a sound
  // silences what was playing.
  myAudioSource->loop = false;
  if (!clip) {
    myAudioSource->Stop();
    return;
  }
  myAudioSource->clip = clip;
  myAudioSource->spatialBlend = spatialBlend;
  myAudioSource->Play();
}

Sequence GenericAnimal::PlayFootStepSound() {
  if (IsPlayPaused()) co_await WaitEndOfFrame();
  if (myAudioSource && !runSounds.empty()) {
    isPlayingLastFootstepSound = true;
    myAudioSource->clip = runSounds[currentStep];
    lastFootStepAudioTime = myAudioSource->clip->Length();
    myAudioSource->Play();
    // Three sounds give the indices 0, 1, 0, 1, and a single sound stays at 0.
    currentStep = (currentStep + 1) % std::min(runSounds.size(), kAlternatingSteps);
  } else if (myAudioSource) {
    myAudioSource->Stop();
  }
  // The flag outlasts the sound by the gap: a step of 0.4 seconds keeps it set for 0.525.
  co_await WaitSeconds(lastFootStepAudioTime + kGapBetweenSteps);
  isPlayingLastFootstepSound = false;
}

}  // namespace Korvel
