// The set pieces at the end of a level: the hunter with his trophy, or watching his quarry get away.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace Korvel {

class CheckAnimalName;

enum class HunterSceneType { LEVEL_COMPLETED, MISSED_SHOT };

class HunterScene : public Component {
 public:
  /// Whether a completion shows the trophy. The missed shot shows regardless.
  bool canPlayerHunterScene = false;
  std::vector<Ref<CheckAnimalName>> allAmimalsInCutscene;
  Ref<SceneObject> levelCompleteObject;
  /// Seconds that the trophy is shown.
  float timeToDisableLevelCompleteScene = 0;
  /// Where either set piece is placed.
  Ref<SceneObject> levelCompleteCutscenePoint;
  /// Optional.
  Ref<SceneObject> missedShotObject;
  /// Optional; carries the skip button.
  Ref<SceneObject> hunterCanvas;

  /// Stages a set piece and returns the seconds that it lasts.
  float ShowHunterScene(HunterSceneType hunterSceneType);
  /// Shows only the species of the last kill.
  void CheckAnimalNameAndEnableIt();
  Sequence ShowHunterCanvas(bool show, float delay);
  void SkipScene();

 protected:
  void OnCreate() override;

 private:
  void Stage(SceneObject& setPiece) const;
};

}  // namespace Korvel
