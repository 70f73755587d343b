// The sound of the scene as a whole.
#pragma once

#include "platform/audio/AudioClip.h"

namespace Audio {

/// Has the device, if there is one, make a clip's samples in the background ahead of its first use.
void Prepare(const AudioClipPtr& clip);

/// For the engine: hands the device what is to be heard, and only then lets a frame's time pass, so that
/// every sound is heard from its very beginning. A paused app is silent, and its sounds wait.
void RunFrame();

}  // namespace Audio
