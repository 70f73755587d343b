#include "content/sounds/synth/Score.h"

#include <map>
#include <stdexcept>
#include <string>

#include "platform/core/Strings.h"

namespace content::synth {
namespace {

constexpr int kOctave = 12;
/// Notes are numbered in semitones, and this one is the A of 440 hertz.
constexpr int kConcertA = 57;
/// No player is exact: the most by which a note is late, in seconds.
constexpr float kLooseness = 0.008f;
/// How far to either side the tones of a whole chord are spread.
constexpr float kChordSpread = 0.55f;

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words = Split(text, " ");
  std::erase_if(words, [](const std::string& word) { return word.empty() || word == "|"; });
  return words;
}

/// Semitones above C of a name that starts "C", "F#" or "Bb".
int PitchClass(std::string_view name) {
  const size_t natural = std::string_view("C D EF G A B").find(name.front());
  if (natural == std::string_view::npos) throw std::invalid_argument("no such note: " + std::string(name));
  const char accidental = name.size() > 1 ? name[1] : ' ';
  return static_cast<int>(natural) + (accidental == '#') - (accidental == 'b');
}

int Note(std::string_view name) { return PitchClass(name) + kOctave * (name.back() - '0'); }
float Hertz(int note) { return 440 * std::exp2(static_cast<float>(note - kConcertA) / kOctave); }
int AtOrAbove(int lowest, int note) { return lowest + ((note - lowest) % kOctave + kOctave) % kOctave; }

std::vector<int> NotesOf(const std::string& step, const std::string& chord, int lowest) {
  const int root = PitchClass(chord);
  const int tones[] = {0, chord.ends_with('m') ? 3 : 4, 7};
  if (step == "*") {
    // Keeping every tone within one octave makes each move as little as it can from chord to chord.
    return {AtOrAbove(lowest, root), AtOrAbove(lowest, root + tones[1]), AtOrAbove(lowest, root + tones[2])};
  }
  if (step.size() > 1) return {Note(step)};
  const int index = std::stoi(step);
  return {AtOrAbove(lowest, root) + tones[index % 3] + kOctave * (index / 3)};
}

void PerformPart(const Part& part, const std::vector<std::string>& chords, float barSeconds, Mix& mix,
                 Rng& rng) {
  const std::vector<std::string> line = Words(part.line);
  if (line.size() % part.stepsPerBar != 0)
    throw std::invalid_argument("a bar is short in: " + std::string(part.line));
  const int steps =
      (part.bars > 0 ? part.bars : static_cast<int>(chords.size()) - part.firstBar) * part.stepsPerBar;
  const float stepSeconds = barSeconds / part.stepsPerBar;
  const auto stepAt = [&](int index) -> const std::string& { return line[index % line.size()]; };

  // By note and length: most notes come round many times.
  std::map<std::pair<int, int>, Wave> played;
  for (int i = 0; i < steps; ++i) {
    if (stepAt(i) == "." || stepAt(i) == "-") continue;
    int length = 1;
    while (i + length < steps && stepAt(i + length) == "-") ++length;

    const float at = part.firstBar * barSeconds + i * stepSeconds + rng.Range(0.0f, kLooseness);
    const float accent = i % part.stepsPerBar == 0 ? 1 : rng.Range(0.7f, 0.9f);
    const std::vector<int> notes =
        NotesOf(stepAt(i), chords.at(part.firstBar + i / part.stepsPerBar), Note(part.lowest));
    for (size_t voice = 0; voice < notes.size(); ++voice) {
      Wave& wave = played[{notes[voice], length}];
      if (wave.empty()) wave = Play(part.instrument, Hertz(notes[voice]), length * stepSeconds, rng);
      const float spread = kChordSpread * (voice - (notes.size() - 1) / 2.0f);
      mix.Add(wave, at, part.gain * accent, part.pan + spread);
    }
  }
}

}  // namespace

float Score::Seconds() const { return Words(chords).size() * beatsPerBar * 60 / beatsPerMinute; }

Mix Perform(const Score& score, Rng& rng) {
  const std::vector<std::string> chords = Words(score.chords);
  Mix mix = Mix::Stereo();
  for (const Part& part : score.parts) PerformPart(part, chords, score.Seconds() / chords.size(), mix, rng);
  return mix;
}

}  // namespace content::synth
