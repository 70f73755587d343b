/*
 * Turns one note into a wave, with a recipe for each instrument. Strings, flute and horn are drawn
 * sample by sample from oscillators and filters for about as long as the note is held; guitar and
 * bass are sounded once and then cut short; marimba, drum and shaker take their own time, whatever
 * length is asked. `Play` brings each result to full scale, so the recipes needn't agree on level.
 */
#include "content/sounds/synth/Instrument.h"

#include <array>

#include "content/sounds/synth/Filter.h"
#include "content/sounds/synth/Stroke.h"

namespace content::synth {
namespace {

constexpr Mode kBassString[] = {
    {1, 1, 1}, {2, 0.55f, 0.7f}, {3, 0.25f, 0.45f}, {4, 0.1f, 0.3f}, {5, 0.04f, 0.2f}};
constexpr Mode kMarimbaBar[] = {{1, 1, 1}, {4, 0.25f, 0.25f}, {9.9f, 0.05f, 0.08f}};
constexpr float kVibratoHz = 5.2f;

Wave Faded(Wave wave, float in, float out) {
  Fade(wave, in, out);
  return wave;
}

/// A player lets a long note settle before warming it.
float Vibrato(Oscillator& wrist, float time, float depth) {
  // Nothing for the first 0.15 seconds, then growing to full depth at 0.65.
  return 1 + depth * Clamp01(time * 2 - 0.3f) * wrist.Sine(kVibratoHz);
}

/// Several players, each drifting a little out of tune with the others.
Wave Section(float hz, float seconds, float attack, float release, float brightHz, Rng& rng) {
  struct Player {
    Oscillator bow;
    Wander drift;
    float tuning;
  };
  const auto player = [&](float tuning) { return Player{Oscillator(rng.Value()), Wander(3, rng), tuning}; };
  // At 440 hertz the four sit between about 438.2 and 441.8, and each drifts by up to about 0.9
  // more.
  std::array players = {player(0.996f), player(0.999f), player(1.001f), player(1.004f)};
  Filter body(brightHz, 0.6f);
  // The fade is longer than the release, so it starts before the held time is over: for `Strings`
  // it takes 0.91 seconds and begins 0.21 early.
  return Faded(Draw(seconds + release,
                    [&](float /*time*/) {
                      float sum = 0;
                      for (Player& each : players)
                        sum += each.bow.Saw(hz * (each.tuning + 0.002f * each.drift.Next()));
                      return body.Low(sum);
                    }),
               attack, release * 1.3f);
}

Wave Flute(float hz, float seconds, Rng& rng) {
  constexpr float kRelease = 0.1f;
  Oscillator wrist, first, second, third;
  Filter breath(hz * 2, 4);
  const auto blow = [&](float time) {
    const float now = hz * Vibrato(wrist, time, 0.005f);
    const float tone = first.Sine(now) + 0.22f * second.Sine(now * 2) + 0.09f * third.Sine(now * 3);
    return tone * (1 - 0.25f * time / seconds) + breath.Band(Noise(rng)) * (0.15f + 0.6f * Decay(time * 4));
  };
  return Faded(Draw(seconds + kRelease / 2, blow), 0.06f, kRelease);
}

Wave Horn(float hz, float seconds) {
  constexpr float kRelease = 0.16f;
  Oscillator wrist, lips;
  Filter bell(hz, 0.8f);
  // The filter's corner opens from `hz` towards 3.2 times that over the first ninth of a second,
  // then sinks to 2.43 times by the end of the held time.
  const auto blow = [&](float time) {
    // Brass opens up as the note speaks, and mellows as it is held.
    bell.Tune(hz * (1 + 2.2f * Clamp01(time * 9) * (1 - 0.35f * time / seconds)));
    return bell.Low(lips.Saw(hz * Vibrato(wrist, time, 0.003f) * (1 - 0.015f * Decay(time * 6))));
  };
  return Faded(Draw(seconds + kRelease / 2, blow), 0.05f, kRelease);
}

Wave Drum(float hz, Rng& rng) {
  const Stroke strokes[] = {{Stroke::Thump, 0, 0.7f, 1, hz * 1.9f, hz},
                            {Stroke::Thump, 0, 0.3f, 0.4f, hz * 2.9f, hz * 2.3f},
                            {Stroke::Blast, 0, 0.16f, 0.5f, hz * 22, hz * 5}};
  return Strike(strokes, rng);
}

Wave Raw(Instrument instrument, float hz, float seconds, Rng& rng) {
  switch (instrument) {
    case Instrument::Guitar: {
      // Damped a little after the next note, as a finger leaves the string.
      Wave wave = Pluck(hz, 4, 2200, rng);
      // The `min` only ever shortens: a plain resize could pad a short wave with silence, and the
      // fade would then fall on that silence instead of the string.
      wave.resize(std::min(wave.size(), SamplesIn(seconds + 0.9f)));
      return Faded(std::move(wave), 0.002f, 0.7f);
    }
    case Instrument::Bass: {
      Wave wave = Ring(hz, 4, kBassString);
      // Stops sooner than the guitar, at most 0.08 seconds past the note, so successive bass notes
      // hardly overlap.
      wave.resize(std::min(wave.size(), SamplesIn(seconds + 0.08f)));
      return Faded(std::move(wave), 0.008f, 0.12f);
    }
    case Instrument::Strings: return Section(hz, seconds, 0.6f, 0.7f, 1100 + hz, rng);
    // Held for 55% of the time, which leaves a gap before the next note.
    case Instrument::ShortStrings: return Section(hz, seconds * 0.55f, 0.012f, 0.08f, 1500 + 2 * hz, rng);
    case Instrument::Flute: return Flute(hz, seconds, rng);
    case Instrument::Horn: return Horn(hz, seconds);
    case Instrument::Marimba: return Faded(Ring(hz, 1.6f, kMarimbaBar), 0.002f, 0.2f);
    case Instrument::Drum: return Drum(hz, rng);
    case Instrument::Shaker: return Strike({Stroke::Crunch, 0, 0.09f, 1, 7000}, rng);
  }
  return {};
}

}  // namespace

Wave Play(Instrument instrument, float hz, float seconds, Rng& rng) {
  return FullScale(Raw(instrument, hz, seconds, rng));
}

}  // namespace content::synth
