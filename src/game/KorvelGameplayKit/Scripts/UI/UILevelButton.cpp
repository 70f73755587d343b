/*
 * Init binds the button to one level and makes its click open that level's info panel; UpdateUI
 * can redraw the lock later without hooking the click again.
 */
#include "game/KorvelGameplayKit/Scripts/UI/UILevelButton.h"

#include <fmt/core.h>

#include "game/KorvelGameplayKit/Scripts/UI/LevelSelectionUI.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Korvel {

void UILevelButton::Init(int index, bool isUnlocked, LevelSelectionUI& screen) {
  levelIndex = index;
  levelSelectionUI = screen;
  // Indexes start at 0, so index 4 reads "Level 5".
  levelText->text = fmt::format("Level {}", levelIndex + 1);
  levelButton->onClick.Add(this, [this] { levelSelectionUI->OpenLevelInfoPanel(levelIndex); });
  UpdateUI(isUnlocked);
}

void UILevelButton::UpdateUI(bool isUnlocked) {
  levelButton->interactable = isUnlocked;
  lockImage->Object().SetActive(!isUnlocked);
}

}  // namespace Korvel
