// The last steps of every sound: its surroundings, its length, its loudness.
#pragma once

#include <functional>
#include <string>

#include "content/sounds/synth/Space.h"

namespace content::synth {

struct Master {
  enum Ending { Fades, Loops };

  std::string name;
  /// What rings on past the end of a loop is laid over its start, which leaves no seam.
  float seconds;
  /// Decibels below full scale: of the loudest moment of a mono effect, of the whole of a stereo piece. A
  /// sound stays quieter than this rather than clip.
  float loudness;
  Space space = {};
  Ending ending = Fades;
  AudioClip::Channels channels = AudioClip::Channels::Mono;
};

/// `compose` runs only when the samples are needed, with random numbers that depend on the name alone.
AudioClipPtr MakeClip(const Master& master, std::function<Mix(Rng&)> compose);

}  // namespace content::synth
