/*
 * Applies each setting as the player changes it and keeps the controls in step with it. Graphics,
 * sound and music are read from the preferences by `InitSettings` and written back by their
 * handlers. The two sensitivities belong to `InputControls`: the sliders pass their values there,
 * and `UpdateSettigsUI` reads them back when the screen is refreshed.
 */
#include "game/KorvelGameplayKit/Scripts/UI/SettingsUI.h"

#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Scripts/UI/BackgroundMusic.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIButtonOnClick.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"
#include "game/KorvelGameplayKit/Utils/InputControls.h"
#include "platform/core/Strings.h"
#include "platform/prefs/Prefs.h"
#include "platform/rendering/Quality.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Korvel {
namespace {

constexpr Color kNotChosen{1, 1, 1, 0.25f};
constexpr int kDecimals = 2;

// A key that was never saved counts as on, so sound and music start switched on.
bool IsSwitchedOn(std::string_view key) { return Prefs::GetInt(key, 1) == 1; }

std::string ShortValue(const Slider& slider) {
  // Exact ties go to the even digit: 0.125 becomes 0.12 and 0.375 becomes 0.38.
  return ShortestText(RoundHalfEven(slider.GetValue(), kDecimals));
}

}  // namespace

void SettingsUI::OnCreate() {
  aimSlider->onValueChanged.Add(this, &SettingsUI::ChangeAimSensitivity);
  zoomAimSlider->onValueChanged.Add(this, &SettingsUI::ChangeZoomAimSensitivity);
}

void SettingsUI::InitSettings() {
  // Saved text other than "High", in whatever case, selects low. `SetGraphics` also plays the
  // click, so `UIManager` must exist before this runs.
  SetGraphics(EqualsIgnoreCase(Prefs::GetString(GRAPHICSQUALITY_PREFS), "High"));
  soundOn = IsSwitchedOn(SOUND_PREFS);
  ShowSwitch(*soundBtn, soundOn);
  musicOn = IsSwitchedOn(MUSIC_PREFS);
  ShowSwitch(*musicBtn, musicOn);
  // The music player may be absent, in which case only the button shows the choice.
  if (const auto music = BackgroundMusic::Instance(); music && musicOn) music->PlayBGMusic();
}

void SettingsUI::UpdateSettigsUI(bool isIngame) {
  const auto aimControls = InputControls::Instance();
  aimSlider->SetValue(aimControls->aimNormalSensitivity);
  zoomAimSlider->SetValue(aimControls->aimZoomSensitivity);
  // Both labels are read back from the sliders, so that number and handle agree.
  aimValueText->text = ShortValue(*aimSlider);
  zoomAimValueText->text = ShortValue(*zoomAimSlider);
  // The same screen opens from play and from the main menu, so the way back has to be chosen anew.
  backButton->triggerUI = isIngame ? UIState::IN_GAME : UIState::MAIN_MENU;
}

void SettingsUI::SetHighGraphics() { SetGraphics(true); }

void SettingsUI::SetLowGraphics() { SetGraphics(false); }

// Both buttons are recoloured on each call, so exactly one is at full strength whichever was
// chosen before.
void SettingsUI::SetGraphics(bool high) {
  Prefs::SetString(GRAPHICSQUALITY_PREFS, high ? "High" : "Low");
  lowGraphicsBtn->GetImage()->color = high ? kNotChosen : kWhite;
  highGraphicsBtn->GetImage()->color = high ? kWhite : kNotChosen;
  graphicsLevel = high ? 1 : 0;
  Quality::SetLevel(high ? QualityLevel::High : QualityLevel::Low);
  UIManager::Instance()->PlayButtonClick();
}

void SettingsUI::ToggleSound() {
  soundOn = !soundOn;
  Prefs::SetInt(SOUND_PREFS, soundOn ? 1 : 0);
  ShowSwitch(*soundBtn, soundOn);
  // The choice is already saved and shown at this point, so a missing hub loses only the immediate
  // effect.
  if (const auto hub = GameplayManager::Instance()) hub->ToggleSounds(soundOn);
  UIManager::Instance()->PlayButtonClick();
}

void SettingsUI::ToggleMusic() {
  musicOn = !musicOn;
  Prefs::SetInt(MUSIC_PREFS, musicOn ? 1 : 0);
  ShowSwitch(*musicBtn, musicOn);
  if (const auto music = BackgroundMusic::Instance()) musicOn ? music->PlayBGMusic() : music->StopBGMusic();
  UIManager::Instance()->PlayButtonClick();
}

void SettingsUI::ShowSwitch(Button& button, bool on) const {
  button.GetImage()->sprite = on ? onSprite : offSprite;
  // The search includes inactive children, so a hidden label is still found and brought up to
  // date.
  button.Object().GetInChildren<Text>(Search::IncludeInactive)->text = on ? "ON" : "OFF";
}

void SettingsUI::ChangeAimSensitivity(float value) {
  // Takes effect while the slider is being dragged, since this runs on each change of its value.
  InputControls::Instance()->UpdateAimSensitivity(value);
  aimValueText->text = FixedText(value, kDecimals);
}

void SettingsUI::ChangeZoomAimSensitivity(float value) {
  InputControls::Instance()->UpdateZoomAimSensitivity(value);
  zoomAimValueText->text = FixedText(value, kDecimals);
}

}  // namespace Korvel
