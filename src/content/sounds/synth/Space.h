// The surroundings that a sound is heard in.
#pragma once

#include "content/sounds/synth/Wave.h"

namespace content::synth {

struct Space {
  /// How long the reverberation takes to die away; 0 for none.
  float seconds = 0;
  float wetness = 0;
  /// What lies above this dies sooner.
  float brightHz = 4000;
  /// How loudly the hills throw the sound back, in separate echoes.
  float echo = 0;
};

/// Adds the space's answer to the mix, which grows by its tail.
void Reverberate(Mix& mix, const Space& space);

}  // namespace content::synth
