// Mutes the audio source on its object while the player has one of the two sound settings switched off.
//
// The game itself applies the music setting only to the menus, and the sound setting only to the levels.
#pragma once

#include "platform/scene/Component.h"

namespace content {

class SettingSwitch : public Component {
 public:
  enum class Setting { Sound, Music };

  explicit SettingSwitch(Setting setting) : setting_(setting) {}

 protected:
  void OnFrame() override;

 private:
  Setting setting_;
};

}  // namespace content
