/*
 * Steps through the hints by one index, which Init loads and UpdateStep moves. UpdateStep tests
 * for the end, saves the index and redraws the hints. In level 0 the frame loop calls it on steps
 * 1 and 2, when the aim or the fire button is pressed; step 0 waits for a call from outside.
 */
#include "game/KorvelGameplayKit/Scripts/UI/Tutorial.h"

#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/weapons/PlayerInput.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Scenes.h"

namespace Korvel {
namespace {

constexpr int kAimStep = 1;
constexpr int kFireStep = 2;

}  // namespace

void Tutorial::Init(bool showAtStart) {
  HideAllObjects();
  currentStep = saveProgress ? Prefs::GetInt(PrefsKey()) : 0;
  CheckForCompletion(showAtStart);
}

void Tutorial::CheckForCompletion(bool showAtStart) {
  // With three hints the steps are 0 to 2, and 3 means done.
  const bool done = currentStep == std::ssize(stepsObjects);
  if (saveProgress) Completed = done;
  if (done) {
    HideAllObjects();
    Object().SetActive(false);
  } else if (showAtStart) {
    ShowCurrentObject();
    Object().SetActive(true);
  }
}

void Tutorial::UpdateStep() {
  ++currentStep;
  CheckForCompletion(true);
  if (saveProgress) Prefs::SetInt(PrefsKey(), currentStep);
  // Without saveProgress, Completed is not refreshed and this also runs after the last step; no
  // index matches then, so the hints stay hidden.
  if (!Completed) ShowCurrentObject();
}

void Tutorial::ShowCurrentObject() {
  for (int i = 0; i < std::ssize(stepsObjects); ++i) stepsObjects[i]->SetActive(i == currentStep);
}

void Tutorial::HideAllObjects() {
  for (const auto& step : stepsObjects) step->SetActive(false);
}

void Tutorial::OnFrame() {
  const auto hub = GameplayManager::Instance();
  if (!hub || hub->CurrentLevelNo != 0) return;
  if (currentStep != kAimStep && currentStep != kFireStep) return;
  // Every attempt has a rig of its own, so the one that was found last time may be gone.
  if (!playerInput) playerInput = Scenes::FindFirst<PlayerInput>();
  if (!playerInput) return;
  if (currentStep == kAimStep ? playerInput->IsAimButtonPressed() : playerInput->IsFireButtonPressed())
    UpdateStep();
}

}  // namespace Korvel
