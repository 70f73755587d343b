#include "content/sounds/SettingSwitch.h"

#include "game/KorvelGameplayKit/Scripts/UI/SettingsUI.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"
#include "platform/audio/AudioSource.h"

namespace content {

void SettingSwitch::OnFrame() {
  // A backdrop can be shown on its own, without the first scene.
  const auto screens = Korvel::UIManager::Instance();
  if (!screens) return;
  const Korvel::SettingsUI& settings = *screens->settingsUI;
  Object().Get<AudioSource>()->mute = !(setting_ == Setting::Music ? settings.musicOn : settings.soundOn);
}

}  // namespace content
