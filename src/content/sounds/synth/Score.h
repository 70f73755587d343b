// Music written as text.
//
// A part is a line of steps of equal length, parted by spaces, which repeats for as long as the part plays:
//
//   F#5   that note                     -   the last note is held
//   0     a tone of the bar's chord,    .   a rest
//         counted up from its root      |   a bar line, for the reader alone
//   *     the whole chord
#pragma once

#include <string_view>
#include <vector>

#include "content/sounds/synth/Instrument.h"

namespace content::synth {

struct Part {
  Instrument instrument;
  float gain;
  float pan;
  int stepsPerBar;
  /// The chord's root, or every tone of a whole chord, is put into the octave that starts here.
  std::string_view lowest;
  std::string_view line;
  /// Counted from 0. It plays to the end unless `bars` says otherwise.
  int firstBar = 0;
  int bars = 0;
};

struct Score {
  float beatsPerMinute;
  int beatsPerBar;
  /// One for each bar, major or minor: "D Bm F#m Bb".
  std::string_view chords;
  std::vector<Part> parts;

  float Seconds() const;
};

/// In stereo. The last notes ring on past the score's length. Throws for a misspelt note.
Mix Perform(const Score& score, Rng& rng);

}  // namespace content::synth
