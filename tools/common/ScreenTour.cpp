/*
 * Walks through a table of stops. For each, Run puts the UI in the stop's state, arranges or
 * presses what the stop asks for, has the caller's settle run frames, and hands the name to visit.
 * The popups are then closed, so that they do not cover the next stop. The UIManager must exist
 * before Run is called, and is left in MAIN_MENU.
 */
#include "tools/common/ScreenTour.h"

#include <stdexcept>

#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Scripts/UI/InAppPopupUI.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"
#include "game/KorvelGameplayKit/Scripts/UI/WeaponLalachUI.h"
#include "tools/common/Hands.h"

namespace ScreenTour {
namespace {

using Korvel::UIManager;
using enum Korvel::UIState;

struct Stop {
  const char* name;
  Korvel::UIState state;
  /// A control to press there, which opens a popup that Esc closes.
  const char* press = nullptr;
  // Runs right after the state change, before the first settle. A pointer to a member function
  // will do as well, as for "weapon-gift": std::function calls it on the UIManager passed in.
  std::function<void(UIManager&)> arrange = nullptr;
};

constexpr int kLentWeapon = 5;

// Taking a pointer to member lets the table be built without a UIManager:
// Opens(&UIManager::exitUI) yields a function that switches on the exitUI of whichever ui it is
// given.
auto Opens(Ref<SceneObject> UIManager::*popup) {
  return [popup](UIManager& ui) { (ui.*popup)->SetActive(true); };
}

auto OffersWeapon(int borrowed) {
  return [borrowed](UIManager& ui) {
    *UIManager::oneTimeWeaponGotIndex = borrowed;
    ui.weaponLaalchUI->Object().SetActive(true);
    ui.weaponLaalchUI->ShowRandomUI(true);
  };
}

// Stops that share a state differ in what is done there: "failure-offer" shows LEVEL_FAILED as
// UpdateUI leaves it, while "level-failed" also switches inAppPopupUI off.
std::vector<Stop> Stops() {
  return {
      {"main-menu", MAIN_MENU},
      {"exit", MAIN_MENU, nullptr, Opens(&UIManager::exitUI)},
      {"rate-us", MAIN_MENU, nullptr, Opens(&UIManager::rateUsUI)},
      {"no-play-games", MAIN_MENU, nullptr, Opens(&UIManager::noPlayGamesUI)},
      {"no-video", MAIN_MENU, nullptr, Opens(&UIManager::adNotAvailableUI)},
      {"achievement-coins", MAIN_MENU, nullptr, [](UIManager& ui) { ui.ShowAchievementCoinsUI(50); }},
      {"free-coins", MAIN_MENU, "Free coins"},
      {"more-games", MAIN_MENU, "More games"},
      {"level-selection", LEVEL_SELECTION},
      {"level-info", LEVEL_SELECTION, "Level 1"},
      {"wrong-weapon", LEVEL_SELECTION, nullptr, Opens(&UIManager::lowWeaponUI)},
      {"store", STORE},
      {"store-locked", STORE, "Weapon 7"},
      {"vehicles", STORE, "Vehicles"},
      {"settings", SETTINGS},
      {"paused", PAUSED},
      {"time-up", TIMEUP_FAILED, nullptr, [](UIManager& ui) { ui.ShowRewardTimeUI(true); }},
      {"time-up-again", TIMEUP_FAILED, nullptr, [](UIManager& ui) { ui.ShowRewardTimeUI(false); }},
      {"killed", HEALTH_FAILED},
      {"head-shots-missed", HEADSHOT_FAILED},
      {"lung-shots-missed", LUNGSHOT_FAILED},
      {"animal-escaped", ENEMY_FARAR},
      {"failure-offer", LEVEL_FAILED},
      {"level-failed", LEVEL_FAILED, nullptr,
       [](UIManager& ui) { ui.inAppPopupUI->Object().SetActive(false); }},
      {"level-end", BEFORE_LEVELCOMPLETED},
      {"weapon-gift", BEFORE_LEVELCOMPLETED, nullptr, &UIManager::UnlockAndUpdateWeapon},
      {"try-weapon", NONE, nullptr, OffersWeapon(-1)},
      {"keep-weapon", NONE, nullptr, OffersWeapon(kLentWeapon)},
      {"level-completed", LEVEL_COMPLETED},
      {"achievement-weapon", LEVEL_COMPLETED, nullptr,
       [](UIManager& ui) {
         ui.achievementWeaponPopup->Object().SetActive(true);
         ui.achievementWeaponPopup->ShowWeaponAtIndex(kLentWeapon);
       }},
  };
}

// Closes the whole list whichever stop was shown. A popup newly opened through Opens belongs here
// too, or it could still be up at the next stop.
void HidePopups(UIManager& ui) {
  const Ref<SceneObject> popups[] = {ui.exitUI,
                                     ui.rateUsUI,
                                     ui.noPlayGamesUI,
                                     ui.adNotAvailableUI,
                                     ui.achievementCoinsUI,
                                     ui.lowWeaponUI,
                                     ui.unLockWepaonPanal,
                                     ui.inAppPopupUI->Object(),
                                     ui.achievementWeaponPopup->Object()};
  for (const auto& popup : popups) popup->SetActive(false);
  ui.weaponLaalchUI->HideAllPopups();
}

}  // namespace

void Run(const std::function<void()>& settle, const std::function<void(const std::string&)>& visit) {
  UIManager& ui = *UIManager::Instance();
  for (const Stop& stop : Stops()) {
    ui.UpdateUI(stop.state);
    if (stop.arrange) stop.arrange(ui);
    settle();
    if (stop.press) {
      // Ends the whole tour; going on would hand visit a screen without its popup.
      if (!Hands::Press(stop.press)) throw std::runtime_error(std::string("no way to ") + stop.name);
      settle();
    }
    visit(stop.name);
    if (stop.press) {
      // Popups opened by a press are closed as a player would close them; the settle after it lets
      // the game take the key before the state changes again.
      Hands::Stroke(Key::Escape);
      settle();
    }
    HidePopups(ui);
  }
  // No settle follows, so running the frames that show the menu is left to the caller.
  ui.UpdateUI(MAIN_MENU);
}

}  // namespace ScreenTour
