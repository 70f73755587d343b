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

SceneObject& AddRow(SceneObject& card, int index, Icon icon, std::string caption) {
  const Place place{
      kTop, {0, -kPopupHeader - 22 - index * kRowPitch}, {kCardSize.x - 2 * kMargin, kRowHeight}};
  SceneObject& row = AddPanel(card, caption + " row", place, PanelStyle::Well);
  AddIcon(row, icon, {kMidLeft, {18, 0}, {34, 34}}, kAmber);
  AddLabel(row, std::move(caption), {kMidLeft, {68, 0}, {190, 0}}, kStrong, TextAlign::Left);
  return row;
}

void AddSensitivity(SceneObject& card, int index, Icon icon, std::string caption, Ref<Slider>& slider,
                    Ref<Text>& value) {
  SceneObject& row = AddRow(card, index, icon, caption);
  slider = AddSlider(row, std::move(caption), {kMidRight, {-110, 0}, {220, kRowHeight}}, kLeastSensitivity,
                     kGreatestSensitivity);
  slider->step = 0.5f;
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

  card.Add<Refresher>(
      Refresher::When::Shown, [&settings, &back, &resume, besideResume = back.Object().LocalPosition()] {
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
  settings.soundBtn = AddToggle(AddRow(card, 0, Icon::Sound, "Sound"), "Sound", atRight,
                                Calls(settings, &SettingsUI::ToggleSound));
  settings.musicBtn = AddToggle(AddRow(card, 1, Icon::Music, "Music"), "Music", atRight,
                                Calls(settings, &SettingsUI::ToggleMusic));

  SceneObject& graphics = AddRow(card, 2, Icon::Graphics, "Graphics");
  const auto addChoice = [&](std::string caption, float x, void (SettingsUI::*choose)()) -> Button& {
    return AddButton(graphics, std::move(caption), {kMidRight, {x, 0}, {kToggleSize.x, 52}},
                     ButtonStyle::Secondary, Calls(settings, choose));
  };
  settings.lowGraphicsBtn = addChoice("Low", -16 - kToggleSize.x, &SettingsUI::SetLowGraphics);
  settings.highGraphicsBtn = addChoice("High", -8, &SettingsUI::SetHighGraphics);

  AddSensitivity(card, 3, Icon::Crosshair, "Look sensitivity", settings.aimSlider, settings.aimValueText);
  AddSensitivity(card, 4, Icon::Scope, "Zoom sensitivity", settings.zoomAimSlider, settings.zoomAimValueText);
  AddFooter(card, settings);
  ui.settingsUI = settings;
}

}  // namespace content
