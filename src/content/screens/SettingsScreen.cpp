/*
 * Builds the settings popup and ties its controls to a SettingsUI component, which holds the
 * switch states and the methods that the controls call. The component is added before the rows,
 * because they take references to its fields and bind its methods. Rows are placed by index under
 * the popup's header, and refreshers bring the switch icons and the footer into line with the
 * current state. At the end the component is handed to the UIManager.
 */
#include "content/screens/PlayScreenParts.h"
#include "content/screens/PlayScreens.h"
#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Scripts/UI/SettingsUI.h"

namespace content {
namespace {

using namespace theme;
using Korvel::SettingsUI;
using Korvel::UIState;

constexpr Vec2 kCardSize{kWidestPopup, kTallestPopup};
constexpr float kRowHeight = 64;
constexpr float kRowPitch = 72;
constexpr float kLeastSensitivity = 5;
constexpr float kGreatestSensitivity = 100;
constexpr float kSensitivityStep = 1;

const Place kRowIcon{kMidLeft, {18, 0}, {34, 34}};

SceneObject& AddRow(SceneObject& card, int index, std::string caption) {
  // Row 0 starts 22 units under the header and row 3 starts 22 + 3 * 72 = 238 under it. The pitch
  // of 72 less the height of 64 leaves 8 between rows.
  const Place place{
      kTop, {0, -kPopupHeader - 22 - index * kRowPitch}, {kCardSize.x - 2 * kMargin, kRowHeight}};
  // The panel's name is made from a copy of the caption, so this has to come before the next line
  // moves the caption away.
  SceneObject& row = AddPanel(card, caption + " row", place, PanelStyle::Well);
  AddLabel(row, std::move(caption), {kMidLeft, {68, 0}, {190, 0}}, kStrong, TextAlign::Left);
  return row;
}

SceneObject& AddRow(SceneObject& card, int index, Icon icon, std::string caption) {
  SceneObject& row = AddRow(card, index, std::move(caption));
  AddIcon(row, icon, kRowIcon, kAmber);
  return row;
}

/// A switch's row, whose icon is struck through and dimmed while `on` is false.
SceneObject& AddSwitchRow(SceneObject& card, int index, Icon onIcon, Icon offIcon, std::string caption,
                          const bool& on) {
  SceneObject& row = AddRow(card, index, std::move(caption));
  Image& icon = AddIcon(row, onIcon, kRowIcon, kAmber);
  // Holds `on` by reference, so the flag must outlive the row. The callers pass fields of the
  // SettingsUI on the same screen, and a change to one reaches the icon without the toggle having
  // to tell it.
  row.Add<Refresher>([&on, &icon, onIcon, offIcon] {
    icon.sprite = IconSprite(on ? onIcon : offIcon);
    icon.color = on ? kAmber : kSage;
  });
  return row;
}

void AddSensitivity(SceneObject& card, int index, Icon icon, std::string caption, Ref<Slider>& slider,
                    Ref<Text>& value) {
  SceneObject& row = AddRow(card, index, icon, caption);
  // The slider ends 110 from the row's right edge and the value takes 18 to 88 there, so 22 stay
  // free between them.
  slider = AddSlider(row, std::move(caption), {kMidRight, {-110, 0}, {220, kRowHeight}}, kLeastSensitivity,
                     kGreatestSensitivity);
  // Whole steps: a sensitivity of 86.5 means nothing that 86 does not.
  slider->step = kSensitivityStep;
  value = AddLabel(row, "", {kMidRight, {-18, 0}, {70, 0}}, kStrong, TextAlign::Right);
}

/// From the pause screen the back control leads out to the main menu. So that nobody loses a hunt to it
/// unawares, it then says so and shares the footer with a way back into play.
void AddFooter(SceneObject& card, SettingsUI& settings) {
  Button& back =
      PressedByEscape(AddButton(card, "Back", InFooter(kCardSize.x, 0, 2), ButtonStyle::Secondary));
  settings.backButton = SwitchesTo(back, UIState::MAIN_MENU);
  Button& resume = PressedByEscape(
      AddButton(card, "Resume", InFooter(kCardSize.x, 1, 2), ButtonStyle::Primary, nullptr, Icon::Play));
  SwitchesTo(resume, UIState::IN_GAME);

  // The place beside Resume is copied at build time: once the refresher has centred the back
  // button, its own position no longer tells where that was.
  card.Add<Refresher>(
      Refresher::When::Shown, [&settings, &back, &resume, besideResume = back.Object().LocalPosition()] {
        // The target is read afresh at each showing. With no hunt on, or with a back button that
        // leads elsewhere, nothing is lost, so Back stands alone.
        const bool leavesHunt = Korvel::GameplayManager::Instance()->IsHuntOn() &&
                                settings.backButton->triggerUI == UIState::MAIN_MENU;
        resume.Object().SetActive(leavesHunt);
        back.Object().GetInChildren<Text>()->text = leavesHunt ? "Main menu" : "Back";
        back.Object().SetLocalPosition({leavesHunt ? besideResume.x : kCardSize.x / 2, besideResume.y, 0});
      });
}

}  // namespace

void BuildSettingsScreen(SceneObject& canvas, Korvel::UIManager& ui) {
  SceneObject& screen = AddHiddenScreen(canvas, "Settings screen", Backdrop::Forest);
  auto& settings = screen.Add<SettingsUI>();
  SceneObject& card = Pops(AddPopup(screen, "Settings", kCardSize));

  const Place atRight{kMidRight, {-8, 0}};
  settings.onSprite = ToggleSprite(true);
  settings.offSprite = ToggleSprite(false);
  settings.soundBtn = AddToggle(AddSwitchRow(card, 0, Icon::Sound, Icon::SoundOff, "Sound", settings.soundOn),
                                "Sound", atRight, Calls(settings, &SettingsUI::ToggleSound));
  settings.musicBtn = AddToggle(AddSwitchRow(card, 1, Icon::Music, Icon::MusicOff, "Music", settings.musicOn),
                                "Music", atRight, Calls(settings, &SettingsUI::ToggleMusic));

  SceneObject& graphics = AddRow(card, 2, Icon::Graphics, "Graphics");
  const auto addChoice = [&](std::string caption, float x, void (SettingsUI::*choose)()) -> Button& {
    return AddButton(graphics, std::move(caption), {kMidRight, {x, 0}, {kToggleSize.x, 52}},
                     ButtonStyle::Secondary, Calls(settings, choose));
  };
  // High ends 8 from the right edge, in line with the toggles; Low ends one button's width and 16
  // from it, which leaves 8 between the two.
  settings.lowGraphicsBtn = addChoice("Low", -16 - kToggleSize.x, &SettingsUI::SetLowGraphics);
  settings.highGraphicsBtn = addChoice("High", -8, &SettingsUI::SetHighGraphics);

  AddSensitivity(card, 3, Icon::Crosshair, "Look sensitivity", settings.aimSlider, settings.aimValueText);
  AddSensitivity(card, 4, Icon::Scope, "Zoom sensitivity", settings.zoomAimSlider, settings.zoomAimValueText);
  AddFooter(card, settings);
  ui.settingsUI = settings;
}

}  // namespace content
