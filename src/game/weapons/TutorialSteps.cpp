/*
 * Advances the tutorial when level 0 has started and the reported step is the current one;
 * otherwise it changes nothing and returns false.
 */
#include "game/weapons/TutorialSteps.h"

#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Scripts/UI/Tutorial.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"

bool CompleteTutorialStep(TutorialStep step) {
  const auto hub = Korvel::GameplayManager::Instance();
  if (!hub || hub->CurrentLevelNo != 0 || !hub->levelStarted) return false;
  const auto screens = Korvel::UIManager::Instance();
  if (!screens || !screens->inGameTutorial) return false;
  // Look is 0 and Walk is 1, so reordering the enum would change which step is matched.
  if (screens->inGameTutorial->currentStep != static_cast<int>(step)) return false;
  screens->inGameTutorial->UpdateStep();
  return true;
}
