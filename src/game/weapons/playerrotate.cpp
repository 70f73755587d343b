/*
 * Adds sideways look input to one yaw, held within the arc, and reports the tutorial's look step
 * once the yaw is wide enough.
 */
#include "game/weapons/playerrotate.h"

#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/weapons/PlayerInput.h"
#include "game/weapons/TutorialSteps.h"
#include "platform/core/Log.h"

namespace {

constexpr float kTutorialTurn = 20;

}  // namespace

void playerrotate::OnFirstFrame() {
  rotationX = Object().Euler().y;
  playerInput = Scenes::FindFirst<PlayerInput>();
}

void playerrotate::OnFrame() {
  const auto hub = Korvel::GameplayManager::Instance();
  // Input is ignored until the level has started; without a hub the player can turn at once.
  if (hub && !hub->levelStarted) return;

  rotationX = std::clamp(rotationX + Turn(playerInput->CamX(), sensitivityX), minimumX, maximumX);
  Object().SetLocalEuler({0, rotationX, 0});

  // Measured from yaw zero, not from the starting yaw, and to either side: -21 counts as well as
  // 21.
  if (std::abs(rotationX) > kTutorialTurn && CompleteTutorialStep(TutorialStep::Look)) {
    Log::Info("~~~~~~~~~~~~~~~~~~~Updating Player Rotation Step");
  }
}
