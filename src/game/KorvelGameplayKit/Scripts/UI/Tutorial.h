// A row of hints shown one at a time, which remembers how far the player got.
//
// In the first level the player's own actions advance it: looking round, then moving or aiming, then firing.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"

class PlayerInput;

namespace Korvel {

class Tutorial : public Component {
 public:
  /// Names the saved step.
  std::string tutorialName;
  /// One hint for each step, in order.
  std::vector<Ref<SceneObject>> stepsObjects;
  bool saveProgress = true;

  /// The step on show; the number of steps once they are all done.
  int currentStep = 0;
  /// Kept up only with `saveProgress`.
  bool Completed = false;

  /// Loads the saved step, and closes the tutorial if it is done.
  void Init(bool showAtStart);
  void UpdateStep();
  void ShowCurrentObject();
  void HideAllObjects();
  void CheckForCompletion(bool showAtStart);
  int GetCurrentStep() const { return currentStep; }

 protected:
  void OnFrame() override;

 private:
  std::string PrefsKey() const { return "TUTORIAL_" + tutorialName; }

  Ref<PlayerInput> playerInput;
};

}  // namespace Korvel
