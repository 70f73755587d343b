/*
 * Names the next control to press by comparing the hub's weapon and level with the wanted ones. It
 * keeps no state: a call looks at the screen afresh, lists labels in order of preference and
 * returns the first that Hands can find. On the main menu, in the level list and after a level, a
 * wrong weapon is dealt with before the level is.
 */
#include "tools/common/Menus.h"

#include <fmt/core.h>

#include <vector>

#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Scripts/UI/LevelSelectionUI.h"
#include "game/KorvelGameplayKit/Scripts/UI/StoreUI.h"
#include "game/KorvelGameplayKit/Scripts/UI/UILevelButton.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"
#include "platform/application/Application.h"
#include "tools/common/Hands.h"

namespace Menus {
namespace {

using namespace Korvel;
using Names = std::vector<std::string>;

// Level 0 is labelled "Level 1". Its button comes first; failing that, the button's position tells
// which way to turn the pages: on a screen 1280 wide, x = 1500 lies past 640 and gives "Next
// page".
Names InLevelList(int level) {
  const auto list = UIManager::Instance()->levelSelectionUI->Get<LevelSelectionUI>();
  if (list->levelInfoPanel->IsActive()) return {list->currentIndex == level ? "Start hunt" : "Close"};
  const bool onLaterPage = list->levelButtons.at(level)->Object().Position().x > Screen::Size().x / 2;
  return {fmt::format("Level {}", level + 1), onLaterPage ? "Next page" : "Previous page"};
}

/// The controls that lead on from the current screen, the best first.
Names WaysOn(int level, int weapon) {
  const auto ui = UIManager::Instance();
  const auto hub = GameplayManager::Instance();
  const bool armed = hub->weaponIndex == weapon;
  const bool isNext = hub->CurrentLevelNo == level;
  switch (ui->uiState) {
    case UIState::MAIN_MENU: return {armed ? "Play" : "Store"};
    case UIState::STORE:
      return {armed ? "Back" : ui->storeUIScript->GetCurrentIndex() == weapon ? "Select" : "Next weapon"};
    case UIState::LEVEL_SELECTION: return armed ? InLevelList(level) : Names{"Back"};
    case UIState::BEFORE_LEVELCOMPLETED: return {"Continue"};
    case UIState::LEVEL_COMPLETED: return {!armed ? "Store" : isNext ? "Next level" : "Levels"};
    case UIState::NONE: return {"Ready", "Start"};
    // Taken for every state not named above, the failure screens among them.
    default: return {"Retry"};
  }
}

}  // namespace

std::string WayToward(int level, int weapon) {
  Names names = WaysOn(level, weapon);
  // Failing those, something lies over them.
  names.insert(names.end(), {"Close", "Later", "Collect", "No thanks"});
  const auto way =
      std::ranges::find_if(names, [](const std::string& name) { return Hands::Find(name).has_value(); });
  return way == names.end() ? "" : *way;
}

}  // namespace Menus
