// The band that plays the game's music.
#pragma once

#include "content/sounds/synth/Wave.h"

namespace content::synth {

enum class Instrument { Guitar, Bass, Strings, ShortStrings, Flute, Horn, Marimba, Drum, Shaker };

/// One note, held for `seconds` and then let ring. At full scale, from and to silence.
Wave Play(Instrument instrument, float hz, float seconds, Rng& rng);

}  // namespace content::synth
