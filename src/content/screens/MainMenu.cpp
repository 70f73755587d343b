// The main menu keeps to the left third and the top bar, and leaves the rest to the scene behind it.
#include <array>

#include "content/kit/Painter.h"
#include "content/screens/MenuParts.h"
#include "content/screens/MenuScreens.h"
#include "content/ui/Logo.h"
#include "content/ui/Refresher.h"
#include "content/ui/ScreenButtons.h"
#include "content/ui/Surfaces.h"
#include "game/InGamePromo/MoreGamesManager.h"
#include "game/KorvelGameplayKit/Scripts/Social/ShareManager.h"
#include "game/KorvelGameplayKit/Scripts/Social/SocialManager.h"
#include "game/KorvelGameplayKit/Scripts/UI/FreeADSManagement.h"
#include "game/KorvelGameplayKit/Scripts/UI/Tutorial.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"
#include "platform/prefs/Prefs.h"

namespace content {
namespace {

using Korvel::SocialManager;
using Korvel::UIManager;
using Korvel::UIState;

constexpr float kColumnLeft = 56;
constexpr float kColumnWidth = 340;
constexpr Vec2 kSmallButton{64, 64};

/// One of the menu's three big buttons, as the tutorial introduces it.
struct Hint {
  // Must match the name given in `AddBigButtons` letter for letter: `AddTutorial` finds the button
  // by it and uses the result without a check.
  const char* button;
  const char* text;
};
// The order here is the order of the tutorial's steps.
constexpr std::array kHints{
    Hint{"Play", "Your first hunt\nis waiting!"},
    Hint{"Store", "Hunts pay coins.\nBuy weapons here."},
    Hint{"Free coins", "Get free coins\nhere every day."},
};

// Painted once, on first use, and shared from then on. The strip is 64 units wide and the menu
// stretches it to 640, so the ramp that starts at 8 starts 80 units into the menu.
const Sprite& SideShade() {
  static const Sprite sprite{Paint({64, 2}, 2, [](Painter& painter) {
    painter.Fill(painter.Sheet().Grown(2), Ink([](Vec2 at) {
                   return WithAlpha(theme::kNight, 0.82f * (1 - Ramp(8.0f, 64.0f, at.x)));
                 }));
  })};
  return sprite;
}

void AddBigButtons(SceneObject& column) {
  // `top` is measured downwards from the column's head, while y grows upwards, hence the minus.
  // Play takes 186 to 290, Store 306 to 382 and Free coins 398 to 474, which leaves 16 between
  // neighbours.
  const auto row = [](float top, float height) { return Place{kTop, {0, -top}, {kColumnWidth, height}}; };
  SwitchesTo(AddButton(column, "Play", row(186, 104), ButtonStyle::Primary, nullptr, Icon::Play),
             UIState::LEVEL_SELECTION);
  SwitchesTo(AddButton(column, "Store", row(306, 76), ButtonStyle::Secondary, nullptr, Icon::Store),
             UIState::STORE);
  // Unlike the two above, this one leaves the UI state alone and opens a panel over the menu.
  AddButton(
      column, "Free coins", row(398, 76), ButtonStyle::Secondary,
      [] { UIManager::Instance()->freeADSManagement->ToggleFreeADS_Panal(true); }, Icon::Gift);
}

void AddServiceButtons(SceneObject& column) {
  struct Entry {
    const char* name;
    Icon icon;
    Action action;
  };
  const std::array entries{
      Entry{"Leaderboard", Icon::Leaderboard, [] { SocialManager::Instance()->ShowLeaderboardUI(); }},
      Entry{"Achievements", Icon::Trophy, [] { SocialManager::Instance()->ShowAchievementsUI(); }},
      Entry{"More games", Icon::Games,
            [] { Korvel::MoreGamesManager::Instance()->ToggleMoreGamesView(true); }},
  };
  constexpr float kWidth = 104;
  // The places are measured from the column's middle, so the first centre is at -(340 - 104) / 2 =
  // -118. The same 118 is then the step, which gives -118, 0 and 118 and puts the outer buttons
  // flush with the column's edges. The step fits three entries; a fourth would land outside the
  // column.
  float x = -(kColumnWidth - kWidth) / 2;
  for (const Entry& entry : entries) {
    AddIconButton(column, entry.name, entry.icon, {kBottom, {x, 28}, {kWidth, 64}}, entry.action,
                  ButtonStyle::Glass);
    Outlined(
        AddLabel(column, entry.name, {kBottom, {x, 0}, {kWidth + 8, 24}}, {Font::Bold, 15, theme::kCream}));
    x += (kColumnWidth - kWidth) / 2;
  }
}

void AddTopBar(SceneObject& menu, UIManager& ui) {
  // The distance from the right edge at which the next item goes. The bar fills from right to
  // left, so the order of the calls below is the order on the screen, read backwards.
  float right = theme::kMargin;
  const auto next = [&right](Vec2 size) {
    // The place is made before `right` moves on, since it needs the old value. Items lower than a
    // button are centred on the buttons' line: a pill 56 high drops by (64 - 56) / 2 = 4.
    const Place place{kTopRight, {-right, -theme::kMargin - (kSmallButton.y - size.y) / 2}, size};
    right += size.x + 12;
    return place;
  };
  const auto add = [&](const char* name, Icon icon, Action action) -> Button& {
    return AddIconButton(menu, name, icon, next(kSmallButton), std::move(action), ButtonStyle::Glass);
  };
  // No action is passed, because `SwitchesTo` gives the button its work.
  SwitchesTo(add("Settings", Icon::Settings, nullptr), UIState::SETTINGS);
  add("Mail", Icon::Mail, Calls(ui, &UIManager::SendMail));
  add("Share", Icon::Share, [] { ShareManager::Instance()->ShareApp(); });
  add("Rate", Icon::Star, [&ui] {
    // The question is asked only until it has been answered; after that the star leads straight to the store.
    ui.ShowRateUsUI();
    if (!ui.rateUsUI->IsActiveSelf()) ui.OpenRateUsURL();
  });
  AddCoinBalance(menu, next({180, 56}));
  ui.totalBirdsKilledText = AddPill(menu, "Kills", next({150, 56}), Icon::Deer, theme::kCream);
}

/// A speech bubble beside each big button in turn. It covers nothing: pressing that button moves it on too.
Korvel::Tutorial& AddTutorial(SceneObject& column) {
  SceneObject& root = AddGroup(column, "Tutorial");
  auto& tutorial = root.Add<Korvel::Tutorial>();
  tutorial.tutorialName = "MainMenu";
  for (const Hint& hint : kHints) {
    SceneObject& target = *column.FindDescendant(hint.button);
    // The buttons must have been placed by now, as each hint takes its height from its button.
    const float middle = target.LocalPosition().y;
    // Half of the hint's height of 88 is 44, so a hint hung by its top edge has its middle level
    // with the button's. Its right edge lies 400 beyond the column and it is 386 wide, which
    // leaves a gap of 14. The arrow's swing of 8 stays within that gap.
    SceneObject& step = AddGroup(root, "Hint", {kTopRight, {400, middle + 44}, {386, 88}});
    Bob(AddIcon(step, Icon::Back, {kMidLeft, {0, 0}, {48, 48}}, theme::kAmber).Object(), {8, 0}, 0.9f);
    SceneObject& bubble = Pops(AddPanel(step, "Bubble", {kMidRight, {0, 0}, {334, 88}}));
    AddParagraph(bubble, hint.text, {kMidLeft, {22, 0}, {190, 72}}, {Font::Bold, 20, theme::kCream},
                 TextAlign::Left);
    AddButton(bubble, "Got it", {kMidRight, {-16, 0}, {100, 52}}, ButtonStyle::Secondary,
              Calls(tutorial, &Korvel::Tutorial::UpdateStep));

    // Taken before the step is added below, so the size of the list is the index this step is
    // about to get.
    const auto index = static_cast<int>(tutorial.stepsObjects.size());
    // The button keeps its own work and this handler is added to it. The index is compared so that
    // a press on Store, say, does not skip the hint for Play.
    target.Get<Button>()->onClick.Add([&tutorial, index] {
      if (tutorial.GetCurrentStep() == index) tutorial.UpdateStep();
    });
    tutorial.stepsObjects.push_back(step);
  }
  return tutorial;
}

}  // namespace

void BuildMainMenu(SceneObject& canvas, UIManager& ui) {
  SceneObject& screen = AddScreen(canvas, "MainMenuUI", Backdrop::None);
  // A group of its own, so that it can be switched off while `screen` stays active and its
  // refresher keeps running to switch it on again.
  SceneObject& menu = AddGroup(screen, "Menu");
  // The menu is already the current screen while the opening cinematic plays.
  screen.Add<Refresher>([&ui, &menu] { menu.SetActive(!ui.IsStartingCutsceneLoaded()); });

  // The sprite is 64 by 2 and is meant to be stretched, so its proportions must not be kept.
  AddImage(menu, "Shade", {kMidLeft, {0, 0}, {640, 0}}, SideShade()).preserveAspect = false;
  SceneObject& column = AddGroup(menu, "Column", {kMidLeft, {kColumnLeft, 16}, {kColumnWidth, 590}});
  AddLogo(column, kTopLeft, {-8, 0});
  AddBigButtons(column);
  AddServiceButtons(column);
  AddTopBar(menu, ui);
  // Has to follow `AddBigButtons`, whose buttons it looks up in the column.
  ui.mainmenuTutorial = AddTutorial(column);
  ui.mainMenuUI = screen;
}

}  // namespace content
