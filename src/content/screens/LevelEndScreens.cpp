/*
 * Builds the two screens that follow a won level and the separate panel for a gifted weapon. The
 * reward screen shows the tallies and may triple the coins for a video; its Continue button
 * switches to LEVEL_COMPLETED, the state for the second screen, which leads on to the next level,
 * the menus or the store. The screens are built once, hidden, and reused, so whatever depends on
 * the current level is set or reset when they are shown. UIManager receives the roots and the
 * labels it fills through its fields.
 */
#include "content/screens/MenuParts.h"
#include "content/screens/PlayScreenParts.h"
#include "content/screens/PlayScreens.h"
#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Scripts/Social/ShareManager.h"
#include "game/KorvelRemoteAds/Scripts/AdNetworks.h"

namespace content {
namespace {

using namespace theme;
using Korvel::GameplayManager;
using Korvel::UIManager;
using Korvel::UIState;

constexpr float kCardWidth = 640;
constexpr float kInnerWidth = kCardWidth - 2 * kMargin;

/// A figure under its icon and caption, in the left or the right half of the card.
Text& AddTally(SceneObject& card, Vec2 side, std::string caption, Icon icon, Color color) {
  // The side serves as both the anchor and the test for the margin's sign, so anything but
  // kTopLeft is laid out as the right half. Two wells of this width plus one kGap fill kInnerWidth
  // exactly.
  const Place place{side,
                    {side == kTopLeft ? kMargin : -kMargin, -kPopupHeader - kMargin},
                    {(kInnerWidth - kGap) / 2, 236}};
  // Uses the caption as the object's name, so it has to come before the label below, which moves
  // the string away.
  SceneObject& well = AddPanel(card, caption, place, PanelStyle::Well);
  AddGlow(well, {kTop, {0, 24}, {200, 200}}, WithAlpha(kAmber, 0.28f));
  AddIcon(well, icon, {kTop, {0, -26}, {100, 100}}, color);
  AddLabel(well, std::move(caption), {kBottom, {0, 18}, {0, 22}}, kCaption);
  // Returns the figure, not the well: the caller stores it for UIManager to fill, and "0" is just
  // the starting text.
  return AddLabel(well, "0", {kBottom, {0, 44}, {240, 56}}, {kDisplay.font, 58, kCream});
}

void BuildRewardScreen(SceneObject& canvas, UIManager& ui) {
  SceneObject& screen = AddHiddenScreen(canvas, "Level end screen", Backdrop::Dim);
  SceneObject& card = Pops(AddPopup(screen, "Good hunting!", {kCardWidth, 476}));
  ui.currentLevelBirdsKilledText = AddTally(card, kTopLeft, "ANIMALS HUNTED", Icon::Deer, kCream);
  ui.coinsEarnedText = AddTally(card, kTopRight, "COINS EARNED", Icon::Coins, kWhite);

  Button& triple = AddButton(card, "3x coins", InFooter(kCardWidth, 1, 2), ButtonStyle::Video,
                             Calls(ui, &UIManager::GetXCoins));
  // The screen stays a moment after the video has paid, and a level's reward is tripled only once.
  KorvelRemoteAds::AdNetworks::OnRewardGiven->Add(&triple, [&triple] { triple.interactable = false; });
  // Undoes the listener above for the next win; without it, one paid video would leave the button
  // dead on later levels. The listener is not limited to videos started here, so this also clears
  // a reward given elsewhere.
  screen.Add<Refresher>(Refresher::When::Shown, [&triple] { triple.interactable = true; });
  // Escape takes the same way as Continue, so the key cannot skip the completed screen.
  SwitchesTo(PressedByEscape(AddButton(card, "Continue", InFooter(kCardWidth, 0, 2), ButtonStyle::Primary)),
             UIState::LEVEL_COMPLETED);
  ui.beforeLevelCompleteUI = screen;
}

/// A captioned square in the row of lesser ways on.
Button& AddShortcut(SceneObject& card, int index, std::string name, Icon icon, Action action = nullptr) {
  constexpr float kPitch = 116;
  // Centres five shortcuts on the card: index 0 lands at -232, index 2 at 0 and index 4 at 232.
  // Another number of shortcuts needs another middle index than 2.
  const float x = (index - 2) * kPitch;
  AddLabel(card, name, {kBottom, {x, 124}, {kPitch, 22}}, kCaption);
  return AddIconButton(card, std::move(name), icon, {kBottom, {x, 152}, kIconButtonSize}, std::move(action));
}

void BuildCompletedScreen(SceneObject& canvas, UIManager& ui) {
  SceneObject& screen = AddHiddenScreen(canvas, "Level completed screen", Backdrop::Dim);
  SceneObject& card = Pops(AddPopup(screen, "Level complete", {kCardWidth, 540}));
  // Rays, trophy and stars share one centre line, 176 below the card's top: 56 + 240 / 2 for the
  // rays, 112 + 128 / 2 for the emblem, 152 + 48 / 2 and 162 + 28 / 2 for the stars. Move them
  // together.
  AddSunburst(card, {kTop, {0, -56}, {240, 240}}, WithAlpha(kAmber, 0.7f));
  AddEmblem(card, Icon::Trophy, {kTop, {0, -112}, {128, 128}});
  for (const float side : {-1.0f, 1.0f}) {
    AddIcon(card, Icon::Star, {kTop, {side * 112, -152}, {48, 48}}, kAmber);
    AddIcon(card, Icon::Star, {kTop, {side * 166, -162}, {28, 28}}, WithAlpha(kAmber, 0.55f));
  }
  Text& level = AddLabel(card, "", {kTop, {0, -256}, {kInnerWidth, 36}}, kHeading);
  // The level is not known while the screen is being built, so its name is read at each showing.
  // With no current level the label keeps its former text.
  screen.Add<Refresher>(Refresher::When::Shown, [&level] {
    if (const auto& won = GameplayManager::Instance()->CurrentLevel) level.text = won->displayName;
  });
  AddCoinBalance(screen);

  SwitchesTo(PressedByEscape(AddShortcut(card, 0, "Main menu", Icon::Home)), UIState::MAIN_MENU);
  SwitchesTo(AddShortcut(card, 1, "Levels", Icon::Levels), UIState::LEVEL_SELECTION);
  SwitchesTo(AddShortcut(card, 2, "Store", Icon::Store), UIState::STORE);
  AddShortcut(card, 3, "Share", Icon::Share, [] { ShareManager::Instance()->ShareApp(); });
  AddShortcut(card, 4, "Rate", Icon::Star, Calls(ui, &UIManager::OpenRateUsURL));
  // The same handler as Retry on the failure cards; UIManager decides there which level to load.
  AddButton(card, "Next level", InFooter(kCardWidth, 0, 1), ButtonStyle::Primary,
            Calls(ui, &UIManager::OnNextOrFailLevel));
  ui.levelcompletedUI = screen;
}

}  // namespace

void BuildLevelEndScreens(SceneObject& canvas, UIManager& ui) {
  BuildRewardScreen(canvas, ui);
  BuildCompletedScreen(canvas, ui);
}

void BuildWeaponGift(SceneObject& canvas, UIManager& ui) {
  SceneObject& screen = AddHiddenScreen(canvas, "Weapon gift", Backdrop::Dim);
  SceneObject& card = Pops(AddPopup(screen, "New weapon unlocked!", {kCardWidth, 540}));
  // The stage supplies two parts that are filled by different hands: UIManager gets the picture,
  // while the name is written by the refresher below.
  const WeaponStage stage = AddWeaponStage(card);
  ui.unlockedWeaponSprite = stage.picture;
  // Binds to the label itself and not to the local stage, which is gone by the time this runs.
  screen.Add<Refresher>(Refresher::When::Shown, [&name = stage.name] {
    name.text = GameplayManager::Instance()->weaponsData.at(GameplayManager::kGiftWeapon)->weaponName;
  });
  AddLabel(card, "A gift: you will need it for head and lung shots", {kBottom, {0, 118}, {kInnerWidth, 36}},
           kStrong);

  // Copied into both buttons, since this local ends with the function; the ui it refers to must
  // live on.
  const Action close = [&ui] { ui.ToggleUnlockWeaponPanal(false); };
  PressedByEscape(AddButton(card, "Later", InFooter(kCardWidth, 0, 2), ButtonStyle::Secondary, close));
  // Equips the gift before closing, so the weapon is already changed when the panel goes away.
  // Later closes without touching the current weapon.
  AddButton(card, "Equip", InFooter(kCardWidth, 1, 2), ButtonStyle::Primary, [close] {
    GameplayManager::Instance()->UpdateCurrentPlayerPrefab(GameplayManager::kGiftWeapon);
    close();
  });
  ui.unLockWepaonPanal = screen;
}

}  // namespace content
