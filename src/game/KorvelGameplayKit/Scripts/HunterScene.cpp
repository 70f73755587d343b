/*
 * Puts the closing set piece of a level on show and tells the caller how long it lasts.
 * GameplayManager waits that long and then switches the scene object off. SkipScene cuts the
 * trophy short by going straight on to PerformLevelCompletion.
 */
#include "game/KorvelGameplayKit/Scripts/HunterScene.h"

#include "game/KorvelGameplayKit/Scripts/CheckAnimalName.h"
#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"

namespace Korvel {
namespace {

constexpr float kMissedShotSeconds = 4;
/// The trophy gets this long before it can be skipped.
constexpr float kSkipDelay = 1.5f;

}  // namespace

void HunterScene::OnCreate() {
  levelCompleteObject->SetActive(false);
  if (missedShotObject) missedShotObject->SetActive(false);
  if (hunterCanvas) hunterCanvas->SetActive(false);
}

float HunterScene::ShowHunterScene(HunterSceneType hunterSceneType) {
  if (hunterSceneType == HunterSceneType::MISSED_SHOT) {
    if (!missedShotObject) return 0;
    Stage(*missedShotObject);
    return kMissedShotSeconds;
  }
  CheckAnimalNameAndEnableIt();
  Stage(*levelCompleteObject);
  // Both delays run from now: in a scene of 8 seconds the canvas appears at 1.5 and goes at 8. The
  // scene must last longer than kSkipDelay, or the hiding would come first and the canvas would
  // stay on.
  StartSequence(ShowHunterCanvas(true, kSkipDelay));
  StartSequence(ShowHunterCanvas(false, timeToDisableLevelCompleteScene));
  return timeToDisableLevelCompleteScene;
}

void HunterScene::Stage(SceneObject& setPiece) const {
  setPiece.SetPosition(levelCompleteCutscenePoint->Position());
  setPiece.SetRotation(levelCompleteCutscenePoint->Rotation());
  setPiece.SetActive(true);
}

void HunterScene::CheckAnimalNameAndEnableIt() {
  const AnimalName lastKill = GameplayManager::Instance()->LastDeadAnimalName;
  // EnemyDead sets LastDeadAnimalName on the kill that brings the count to zero. Each trophy of
  // that species is shown.
  for (const auto& trophy : allAmimalsInCutscene) trophy->Object().SetActive(trophy->animalName == lastKill);
}

Sequence HunterScene::ShowHunterCanvas(bool show, float delay) {
  co_await WaitSeconds(delay);
  if (hunterCanvas) hunterCanvas->SetActive(show);
}

void HunterScene::SkipScene() {
  if (hunterCanvas) hunterCanvas->SetActive(false);
  GameplayManager::Instance()->PerformLevelCompletion();
}

}  // namespace Korvel
