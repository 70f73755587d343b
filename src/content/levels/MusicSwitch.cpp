/*
 * Polls the setting every frame instead of listening for changes; its object must carry an
 * AudioSource.
 */
#include "content/levels/MusicSwitch.h"

#include "game/KorvelGameplayKit/Scripts/UI/SettingsUI.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"
#include "platform/audio/AudioSource.h"

namespace content {

void MusicSwitch::OnFrame() {
  Object().Get<AudioSource>()->mute = !Korvel::UIManager::Instance()->settingsUI->musicOn;
}

}  // namespace content
