/*
 * Builds the pause popup, with four buttons in a column on the left and a list of keys in a well
 * on the right. Both sides take their height from `kColumnHeight`, so they begin and end level.
 * Some buttons call the manager, some switch the UI state, and Resume does both. The finished
 * screen is handed over as `ui.pausedUI`.
 */
#include "content/screens/PlayScreenParts.h"
#include "content/screens/PlayScreens.h"
#include "game/KorvelRemoteAds/Scripts/Utilities/ShowInerstitial.h"

namespace content {
namespace {

using namespace theme;
using Korvel::UIManager;
using Korvel::UIState;

constexpr Vec2 kCardSize{kWidestPopup, 560};
constexpr float kColumnHeight = kCardSize.y - kPopupHeader - 2 * kMargin;
constexpr float kButtonWidth = 284;

struct KeyLine {
  const char* key;
  const char* does;
};

constexpr KeyLine kKeys[] = {
    {"W A S D", "Move"},     {"Mouse", "Look"}, {"Left click", "Fire"}, {"Right click", "Aim"},
    {"Wheel", "Scope zoom"}, {"R", "Reload"},   {"G", "Grenade"},       {"V", "Melee"},
    {"Shift", "Sprint"},     {"C", "Crouch"},   {"Space", "Jump"},      {"X", "X-ray"},
    {"Esc", "Pause, back"},
};

void AddKeyList(SceneObject& card) {
  constexpr float kPadding = 14;
  // The height is shared out among the entries, so a new key makes every row lower instead of
  // running out of the well. The caps stay 23 high, which is the least the pitch can be without
  // overlap.
  constexpr float kPitch = (kColumnHeight - 2 * kPadding) / std::size(kKeys);
  // Three margins: one at each side of the card and one between the buttons and the list.
  const Vec2 size{kCardSize.x - kButtonWidth - 3 * kMargin, kColumnHeight};
  SceneObject& list = AddPanel(card, "Keys", {kBottomRight, {-kMargin, kMargin}, size}, PanelStyle::Well);
  float top = -kPadding;
  for (const KeyLine& line : kKeys) {
    SceneObject& row = AddGroup(list, line.does, {kTop, {0, top}, {0, kPitch}});
    AddKeyCap(row, line.key, {kMidLeft, {22, 0}, {100, 23}});
    AddLabel(row, line.does, {kMidLeft, {140, 0}, {140, 0}}, {kBody.font, 18, kCream}, TextAlign::Left);
    top -= kPitch;
  }
}

Place InColumn(int index) {
  constexpr float kHeight = 84;
  // Four buttons make three steps. The last starts at 3 * `kPitch` and ends 84 further down,
  // exactly at the column's foot.
  constexpr float kPitch = (kColumnHeight - kHeight) / 3;
  return {kTopLeft, {kMargin, -kPopupHeader - kMargin - index * kPitch}, {kButtonWidth, kHeight}};
}

}  // namespace

void BuildPauseScreen(SceneObject& canvas, UIManager& ui) {
  SceneObject& screen = AddHiddenScreen(canvas, "Pause screen", Backdrop::Dim);
  screen.Add<ShowInerstitial>().screenType = ShowInerstitial::ScreenType::PAUSE;
  SceneObject& card = Pops(AddPopup(screen, "Paused", kCardSize));

  Button& resume = AddButton(card, "Resume", InColumn(0), ButtonStyle::Primary,
                             Calls(ui, &UIManager::ResumeGame), Icon::Play);
  SwitchesTo(PressedByEscape(resume), UIState::IN_GAME);
  AddButton(card, "Restart", InColumn(1), ButtonStyle::Secondary, Calls(ui, &UIManager::OnNextOrFailLevel),
            Icon::Retry);
  SwitchesTo(AddButton(card, "Settings", InColumn(2), ButtonStyle::Secondary, nullptr, Icon::Settings),
             UIState::SETTINGS);
  SwitchesTo(AddButton(card, "Main menu", InColumn(3), ButtonStyle::Secondary, nullptr, Icon::Home),
             UIState::MAIN_MENU);
  AddKeyList(card);
  ui.pausedUI = screen;
}

}  // namespace content
