#include "game/KorvelGameplayKit/Scripts/Enemy/GenericAnimal.h"
#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Utils/WaypointHolder.h"
#include "platform/core/Log.h"
#include "platform/physics/CharacterController.h"
#include "platform/rendering/Camera.h"
#include "platform/time/Time.h"
#include "platform/ui/IndicatorTarget.h"

namespace Korvel {
namespace {

/// A point counts as reached from this near.
constexpr float kArrivalDistance = 3;
/// An animal this far from the camera has strayed off the map.
constexpr float kLostDistance = 500;
/// How much of the way to a new direction it comes round in a second.
constexpr float kSteeringRate = 5;
/// A runner that speeds up does so in a short window every five or six seconds.
constexpr float kSpurtWindow = 0.05f;
constexpr float kSpurtGain = 0.25f;

}  // namespace

void GenericAnimal::OnFrame() {
  if (viewAnimal || isDead || IsPlayPaused()) return;
  if (std::exchange(flinchEndIsDue, false)) ResetAnimStateAfterHit();
  using enum AnimalState;
  if (!isInited || myState == GETHIT || myState == DEAD || myState == ALERTED) return;

  ReturnIfLost();
  if (myState == WALK) {
    Walk();
  } else if (myState == RUN) {
    Run();
  } else if (myState == ATTACK) {
    Attack();
  }
}

void GenericAnimal::OnPhysicsStep() {
  if (!isInited || viewAnimal || isDead || myState == AnimalState::DEAD || isBird) return;
  if (IsGrounded() || IsPlayPaused()) return;
  moveDirection.y += gravityMultiplier * kGravity * Time::FixedStep();
  characterController->Move(moveDirection * Time::FixedStep());
}

bool GenericAnimal::IsGrounded() const { return characterController->IsGrounded(); }

float GenericAnimal::DistanceToTarget() const { return Distance(Object().Position(), target); }

void GenericAnimal::ReturnIfLost() {
  const auto camera = Camera::Main();
  if (!myUITarget || !camera) return;
  if (myUITarget->GetDistanceFromCamera(camera->Object().Position()) <= kLostDistance) return;
  Log::Info("Putting animal back on terrain!");
  Object().SetPosition(initialTarget->Position());
}

void GenericAnimal::RestartDirectionTimer() {
  currentDirTime = Random::Range(randomDirTimeRange.x, randomDirTimeRange.y);
}

void GenericAnimal::UpdateWaypointIndex() {
  lastWpIndex = std::min(lastWpIndex + 1, myWpHolder->Count() - 1);
}

void GenericAnimal::Walk() {
  const bool oneWay = myWpHolder->killXEnemiesScenario;
  if (DistanceToTarget() < kArrivalDistance) {
    if (oneWay) UpdateWaypointIndex();
    target =
        (oneWay ? myWpHolder->GetWaypointAtIndex(lastWpIndex) : myWpHolder->GetNextWaypoint())->Position();
    RestartDirectionTimer();
  }
  currentDirTime -= Time::Delta();
  if (currentDirTime <= 0) {
    if (!oneWay) target = myWpHolder->GetNextWaypoint()->Position();
    RestartDirectionTimer();
  }
  ChangeDirection();
  MoveAnimal(walkSpeed);
}

void GenericAnimal::Run() {
  if (simpleRunEnabled) {
    if (DistanceToTarget() < kArrivalDistance) target = myWpHolder->GetNextWaypoint()->Position();
    ChangeDirection();
  } else if (!Pursue()) {
    return;
  }
  MoveAnimal(runSpeed);
  if (increaseSpeedOverTime) {
    const double period = Random::Range(5, 7);
    if (std::fmod(Time::SinceSceneLoad(), period) >= period - kSpurtWindow) runSpeed += kSpurtGain;
  }
  if (!isPlayingLastFootstepSound) StartSequence(PlayFootStepSound());
}

bool GenericAnimal::Pursue() {
  const float distance = DistanceToTarget();
  if (distance > detectRadius && !isAlerted) {
    CalmDown();
    return false;
  }
  const bool hunts = canAttack && GameplayManager::Instance()->CurrentLevel->aiAdjustable;
  if (hunts && Time::Now() > lastAttackTime && distance <= attackDistance) Enter(AnimalState::ATTACK);
  if (detectedTransform) target = detectedTransform->Position();
  if (hunts || farar) ChangeDirection();
  return true;
}

void GenericAnimal::CalmDown() { Enter(Random::Range(0, 2) == 1 ? AnimalState::IDLE : AnimalState::WALK); }

void GenericAnimal::ChangeDirection() {
  SceneObject& self = Object();
  const Vec3 wanted = Normalized(target - self.Position());
  moveDirection = Lerp(moveDirection, wanted, Time::Delta() * kSteeringRate);

  // The body swings round by the frame, not by the second. Taking the turn off the heading of its angles is
  // turning it about the upright, which spares taking its rotation apart into angles and back.
  const Quat rotation = self.Rotation();
  const Vec3 forward = rotation * kForward;
  const float toTheLeft = wanted.z * forward.x - wanted.x * forward.z;
  self.SetRotation(glm::normalize(AngleAxis(-toTheLeft * turnSpeed, kUp) * rotation));
}

void GenericAnimal::MoveAnimal(float moveSpeed) {
  characterController->Move(moveDirection * Time::Delta() * moveSpeed);
}

}  // namespace Korvel
