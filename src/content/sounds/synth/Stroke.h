// The small noises that every effect is layered from.
#pragma once

#include <span>

#include "content/sounds/synth/Wave.h"

namespace content::synth {

struct Stroke {
  enum Kind {
    Crack,   ///< A snap of noise around `hz`.
    Blast,   ///< A burst of noise that darkens from `hz` to `endHz`.
    Rumble,  ///< Thunder rolling away below `hz`.
    Thump,   ///< A deep tone that drops from `hz` to `endHz`.
    Clack,   ///< Metal meeting metal.
    Knock,   ///< Wood or horn.
    Chime,   ///< A small bell, or a coin.
    Scrape,  ///< One part sliding on another.
    Whoosh,  ///< Air.
    Crunch,  ///< Grit, grass or cloth.
    Creak,   ///< Wood under strain: `hz` is how often it gives.
    Twang,   ///< A plucked string.
    Whine,   ///< A motor.
  };

  Kind kind;
  float at;
  float seconds;
  float gain;
  float hz;
  /// Where a sweep ends; 0 to stay on `hz`.
  float endHz = 0;
};

/// At full scale, from and to silence, whatever its `at` and `gain`.
Wave Strike(const Stroke& stroke, Rng& rng);
/// Each at its time and gain.
Wave Strike(std::span<const Stroke> strokes, Rng& rng);

/// A string, in tune to a fraction of a sample. `brightHz` is how hard the pick is.
Wave Pluck(float hz, float seconds, float brightHz, Rng& rng);

/// One way in which a struck thing vibrates, relative to its lowest.
struct Mode {
  float ratio;
  float gain;
  float life;
};
Wave Ring(float hz, float seconds, std::span<const Mode> modes);

}  // namespace content::synth
