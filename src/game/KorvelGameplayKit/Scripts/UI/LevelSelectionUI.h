// The list of levels, with the panel that describes the chosen one and starts it.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "platform/scene/SceneObject.h"

class ScrollView;
class Text;

namespace Korvel {

class UILevelButton;

class LevelSelectionUI : public Component {
 public:
  static constexpr std::string_view CURRENT_LEVEL_INDEX = "CURRENT_LEVEL_INDEX";
  static constexpr int kLevelsPerPage = 15;
  static constexpr int kPages = 10;
  /// How far the list's normalised position moves from one page to the next.
  static constexpr float kPageStep = 0.1106814f;
  /// Makes `LoadLevel` take the level whose panel was opened last.
  static constexpr int kChosenLevel = -1;
  /// The weapons that may hunt for head and lung shots.
  static constexpr std::array kPreciseWeapons{2, 6};

  Ref<Text> timeText, rewardText;
  /// The warning that the level's animals may attack.
  Ref<SceneObject> noteText;
  Ref<SceneObject> backButton;
  Ref<SceneObject> lowWeaponPopup;
  /// Button i is level i.
  std::vector<Ref<UILevelButton>> levelButtons;
  Ref<ScrollView> levelButtonsScrollRect;
  Ref<SceneObject> levelInfoPanel;

  /// The level whose panel was opened last.
  int currentIndex = 0;
  /// The level whose page the list shows.
  int currentLevelIndex = 0;

  /// A level that asks for head or lung shots takes only one of `preciseWeapons` as the selected weapon.
  static bool IsWeaponFitFor(int levelIndex, std::span<const int> preciseWeapons);

  /// Brings the buttons' locks up to date.
  void UpdateUI();
  void SaveUpdateCurrentLevelIndex(int index);
  /// Moves the list on by one level, and turns to that level's page.
  void UpdateLevelsScrollRectPos();
  void OpenLevelInfoPanel(int levelIndex);
  /// Starts the level, unless the selected weapon is not fit for it.
  void LoadLevel(int levelIndex);

 protected:
  void OnEnable() override;
  void OnFirstFrame() override;
};

}  // namespace Korvel
