// Mutes the audio source on its object while the player has the music switched off.
#pragma once

#include "platform/scene/Component.h"

namespace content {

class MusicSwitch : public Component {
 protected:
  void OnFrame() override;
};

}  // namespace content
