// One numbered button of the level list, dull and padlocked until its level is reached.
#pragma once

#include "platform/scene/Component.h"

class Button;
class Image;
class Text;

namespace Korvel {

class LevelSelectionUI;

class UILevelButton : public Component {
 public:
  Ref<Text> levelText;
  Ref<Image> lockImage;
  Ref<Button> levelButton;

  void Init(int index, bool isUnlocked, LevelSelectionUI& screen);
  void UpdateUI(bool isUnlocked);

 private:
  Ref<LevelSelectionUI> levelSelectionUI;
  int levelIndex = 0;
};

}  // namespace Korvel
