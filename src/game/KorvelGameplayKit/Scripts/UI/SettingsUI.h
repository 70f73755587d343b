// The settings screen: graphics, sound, music and the two look sensitivities, all saved as they change.
#pragma once

#include <string_view>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Sprite.h"

class Button;
class Slider;
class Text;

namespace Korvel {

class UIButtonOnClick;

class SettingsUI : public Component {
 public:
  static constexpr std::string_view GRAPHICSQUALITY_PREFS = "GRAPHICS_QUALITY";
  static constexpr std::string_view SOUND_PREFS = "SOUND_ON";
  static constexpr std::string_view MUSIC_PREFS = "MUSIC_ON";

  Ref<Slider> aimSlider, zoomAimSlider;
  Ref<Text> aimValueText, zoomAimValueText;
  /// The image on the object of the one not chosen is dimmed; both are tinted white.
  Ref<Button> lowGraphicsBtn, highGraphicsBtn;
  /// The image on each one's object shows `onSprite` or `offSprite`, its first label "ON" or "OFF".
  Ref<Button> soundBtn, musicBtn;
  Sprite onSprite, offSprite;
  /// Aimed at play or at the main menu each time the screen opens.
  Ref<UIButtonOnClick> backButton;

  /// 0 low, 1 high.
  int graphicsLevel = 0;
  bool soundOn = true;
  bool musicOn = true;

  /// Loads the saved choices, once, when the app starts.
  void InitSettings();
  void UpdateSettigsUI(bool isIngame);

  // For controls. The sliders are bound here; the content binds the four buttons.

  void SetHighGraphics();
  void SetLowGraphics();
  void ToggleSound();
  void ToggleMusic();
  void ChangeAimSensitivity(float value);
  void ChangeZoomAimSensitivity(float value);

 protected:
  void OnCreate() override;

 private:
  void SetGraphics(bool high);
  void ShowSwitch(Button& button, bool on) const;
};

}  // namespace Korvel
