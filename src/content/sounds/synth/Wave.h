// Sound as samples, and the few things that every maker of sound does to it.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"

namespace content::synth {

using Wave = std::vector<float>;

inline constexpr float kRate = AudioClip::kSampleRate;
inline constexpr float kTurn = 2 * kPi;

inline size_t SamplesIn(float seconds) { return static_cast<size_t>(std::lround(double{seconds} * kRate)); }

/// A wave whose samples are `sampleAt(seconds)`, asked for in order.
template <class SampleAt>
Wave Draw(float seconds, SampleAt sampleAt) {
  Wave wave(SamplesIn(seconds));
  for (size_t i = 0; i < wave.size(); ++i) wave[i] = sampleAt(i / kRate);
  return wave;
}

/// Adds `part` at a time, and lengthens `wave` if it must.
void Add(Wave& wave, const Wave& part, float at = 0, float gain = 1);
/// Eases both ends to silence.
void Fade(Wave& wave, float inSeconds, float outSeconds);
float Peak(const Wave& wave);
/// Scales it to a peak of 1, so that the gains in a table mean the same whatever made the wave.
Wave FullScale(Wave wave);

/// From 1 down to a thousandth as `progress` goes from 0 to 1.
inline float Decay(float progress) { return std::exp(-6.9f * progress); }
/// From 0 up to 1 and back.
inline float Swell(float progress) { return 0.5f - 0.5f * std::cos(kTurn * progress); }
/// Between two frequencies in even musical steps.
inline float Glide(float fromHz, float toHz, float progress) {
  return fromHz * std::pow(toHz / fromHz, progress);
}
inline float Noise(Rng& rng) { return rng.Range(-1.0f, 1.0f); }

/// An oscillator whose frequency may change with every sample.
class Oscillator {
 public:
  explicit Oscillator(float phase = 0) : phase_(phase) {}

  float Sine(float hz) { return std::sin(kTurn * Advance(hz)); }
  /// With its edge rounded off, so that high notes do not alias.
  float Saw(float hz);

 private:
  float Advance(float hz) {
    phase_ += hz / kRate;
    if (phase_ >= 1) phase_ -= 1;
    return phase_;
  }

  float phase_;
};

/// One channel or two, of equal length.
struct Mix {
  std::vector<Wave> channels;

  static Mix Stereo() { return {{Wave(), Wave()}}; }
  /// Into a stereo mix; `pan` runs from -1 on the left to 1 on the right.
  void Add(const Wave& part, float at, float gain, float pan);
};

}  // namespace content::synth
