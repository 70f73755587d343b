// The small popups: an icon, a sentence and one or two answers.
#include <fmt/core.h>

#include "content/screens/MenuParts.h"
#include "content/screens/MenuScreens.h"
#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Scripts/Social/SocialManager.h"
#include "game/KorvelGameplayKit/Scripts/UI/LevelSelectionUI.h"
#include "game/KorvelGameplayKit/Scripts/UI/PopupAnimation.h"
#include "game/KorvelGameplayKit/Scripts/UI/StoreUI.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"
#include "game/KorvelRemoteAds/Scripts/AdNetworks.h"
#include "platform/input/FreesMouse.h"

namespace content {
namespace {

using Korvel::UIManager;

struct Question {
  const char* name;
  const char* title;
  Icon icon;
  Color iconColor;
  // A string of its own, unlike the other texts, since one of the questions puts its sentence
  // together as it is built.
  std::string text;
  /// The answer that only closes the popup.
  const char* decline;
  /// The other one, if there is another.
  const char* accept = nullptr;
  // Must be set wherever `accept` is, since the button calls it without a check.
  Action onAccept = nullptr;
  ButtonStyle acceptStyle = ButtonStyle::Primary;
};

// Turns a question into a popup and returns its root, which is what has to be shown and hidden.
// Closing the card and declining do the same thing: they hide the root and nothing else.
SceneObject& Ask(SceneObject& canvas, const Question& question) {
  SceneObject& screen = AddScreen(canvas, question.name);
  screen.Add<FreesMouse>();
  SceneObject& card = Pops(AddPopup(screen, question.title, {600, 380}, Hides(screen)));
  SceneObject& well =
      AddPanel(card, "Picture", {kMidLeft, {theme::kMargin, 10}, {140, 140}}, PanelStyle::Well);
  AddGlow(well, {}, WithAlpha(question.iconColor, 0.3f));
  AddIcon(well, question.icon, {kCentre, {0, 0}, {84, 84}}, question.iconColor);
  AddParagraph(card, question.text, {kMidRight, {-theme::kMargin, 10}, {380, 140}},
               {Font::Body, 24, theme::kCream}, TextAlign::Left);

  // `x` is the distance from the card's middle. Two answers at -140 and 140, each 264 wide, leave
  // 16 between them; a single one stands at 0.
  const auto answerAt = [](float x) { return Place{kBottom, {x, theme::kMargin}, {264, 72}}; };
  AddButton(card, question.decline, answerAt(question.accept ? -140 : 0), ButtonStyle::Secondary,
            Hides(screen));
  if (question.accept) {
    // The action is copied into the button. The question is a temporary that is gone once `Ask`
    // returns, while the button can be pressed long after, so a reference to it would dangle.
    AddButton(card, question.accept, answerAt(140), question.acceptStyle,
              [&screen, action = question.onAccept] {
                // The popup goes first, so that whatever the action opens does not come up with
                // the question still showing.
                screen.SetActive(false);
                action();
              });
  }
  return screen;
}

/// It can come up in the middle of a hunt, so it takes no press and goes by itself.
SceneObject& AddAchievementToast(SceneObject& canvas) {
  SceneObject& toast = AddPanel(canvas, "AchievementCoins", {kTop, {0, -104}, {380, 60}}, PanelStyle::Glass);
  toast.Get<UiRect>()->blocksPointer = false;
  AddLabel(toast, "", {kMidRight, {-58, 0}, {80, 40}}, {Font::Bold, 28, theme::kAmber}, TextAlign::Right);
  AddIcon(toast, Icon::Coin, {kMidRight, {-16, 0}, {34, 34}});
  AddIcon(toast, Icon::Trophy, {kMidLeft, {18, 0}, {36, 36}}, theme::kAmber);
  AddLabel(toast, "Achievement!", {kMidLeft, {66, 0}, {170, 36}}, theme::kStrong, TextAlign::Left);

  // The same component that `Pops` adds, but with a stronger swell, and set to move and to hide
  // itself at the end.
  auto& life = toast.Add<Korvel::PopupAnimation>();
  life.scalePerc = 0.15f;
  life.move = true;
  life.moveSpeed = 3;
  life.moveTime = 2.5f;
  life.hideAfterAnim = true;
  return toast;
}

}  // namespace

// Needs `ui.levelSelectionUI` to be set already, as it is used below while building, so the level
// list has to be built first. The hub must hold its weapons by then too.
void BuildPopups(SceneObject& canvas, UIManager& ui, const Korvel::GameplayManager& hub) {
  // This takes exactly two weapons: with a third in the list it would no longer compile, and the
  // sentence below would need new words as well.
  const auto [first, second] = Korvel::LevelSelectionUI::kPreciseWeapons;
  ui.rateUsUI = Ask(canvas, {"RateUsUI", "Enjoying the hunt?", Icon::Star, theme::kAmber,
                             "A rating takes a moment, and helps other hunters find the game.", "Later",
                             "Rate now", Calls(ui, &UIManager::OpenRateUsURL)});
  // The names are read once, here, and stay in the text as they are now. `at` throws if the hub
  // has no such weapon.
  ui.lowWeaponUI =
      Ask(canvas, {"LowWeaponUI", "Wrong weapon", Icon::Scope, theme::kAmber,
                   fmt::format("Head and lung shots take the {} or the {}. Select one in the store.",
                               hub.weaponsData.at(first)->weaponName, hub.weaponsData.at(second)->weaponName),
                   "Not now", "Go to store", [&ui] {
                     // Runs at the press, not while building. The level's panel is closed before
                     // the store comes up, so it is not left open in the list behind. The store
                     // then shows the first of the two weapons that the text names.
                     ui.levelSelectionUI->Get<Korvel::LevelSelectionUI>()->levelInfoPanel->SetActive(false);
                     ui.UpdateUI(Korvel::UIState::STORE);
                     ui.storeUIScript->DisplayWeapon(Korvel::LevelSelectionUI::kPreciseWeapons.front());
                   }});
  ui.noPlayGamesUI =
      Ask(canvas, {"NoPlayGamesUI", "Play Games is missing", Icon::Games, theme::kLeaf,
                   "The leaderboard and the achievements need the Play Games app.", "Not now", "Install",
                   [] { Korvel::SocialManager::Instance()->OpenPlayGamesFromPlayStore(); }});
  // There is nothing to accept, so the popup has one button, in the middle.
  ui.adNotAvailableUI =
      Ask(canvas, {"AdNotAvailableUI", "No video right now", Icon::Video, theme::kSky,
                   "There is no video to show at the moment. Please try again in a little while.", "OK"});
  ui.exitUI = Ask(canvas, {"ExitUI", "Leaving so soon?", Icon::Exit, theme::kBlood,
                           "Your coins, weapons and levels are saved for next time.", "Stay", "Exit",
                           Calls(ui, &UIManager::ExitApp), ButtonStyle::Danger});
  ui.achievementCoinsUI = AddAchievementToast(canvas);

  // A borrowed weapon can be refused while the level list is hidden, so its popup cannot be inside the list.
  ui.levelSelectionUI->Get<Korvel::LevelSelectionUI>()->lowWeaponPopup = ui.lowWeaponUI;
  // The popup is looked up here and not when the event comes, so this has to stay below the line
  // that sets `adNotAvailableUI`.
  KorvelRemoteAds::AdNetworks::OnRewardedAdNotAvailable->Add(&ui, Shows(*ui.adNotAvailableUI));
}

}  // namespace content
