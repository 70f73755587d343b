/*
 * Holds the arithmetic shared by the makers of sound: placing one wave in another, easing its
 * ends, scaling it, drawing a saw and panning. `Mix::Add` places the same part in both channels,
 * so they grow alike.
 */
#include "content/sounds/synth/Wave.h"

namespace content::synth {

void Add(Wave& wave, const Wave& part, float at, float gain) {
  const size_t start = SamplesIn(at);
  if (wave.size() < start + part.size()) wave.resize(start + part.size());
  for (size_t i = 0; i < part.size(); ++i) wave[start + i] += part[i] * gain;
}

void Fade(Wave& wave, float inSeconds, float outSeconds) {
  const size_t in = std::min(SamplesIn(inSeconds), wave.size());
  const size_t out = std::min(SamplesIn(outSeconds), wave.size());
  // Half a swell climbs from 0 to 1, so the outermost sample becomes exactly 0.
  for (size_t i = 0; i < in; ++i) wave[i] *= Swell(0.5f * i / in);
  for (size_t i = 0; i < out; ++i) wave[wave.size() - 1 - i] *= Swell(0.5f * i / out);
}

float Peak(const Wave& wave) {
  float peak = 0;
  for (const float sample : wave) peak = std::max(peak, std::abs(sample));
  return peak;
}

Wave FullScale(Wave wave) {
  const float peak = Peak(wave);
  if (peak > 0) {
    for (float& sample : wave) sample /= peak;
  }
  return wave;
}

float Oscillator::Saw(float hz) {
  const float phase = Advance(hz);
  const float step = hz / kRate;
  // Both corrections are 0 except within one sample's step of the jump, where they bend it into a
  // curve.
  const float sinceEdge = 1 - std::min(phase / step, 1.0f);
  const float beforeEdge = 1 - std::min((1 - phase) / step, 1.0f);
  return 2 * phase - 1 + sinceEdge * sinceEdge - beforeEdge * beforeEdge;
}

void Mix::Add(const Wave& part, float at, float gain, float pan) {
  // At `pan` 0 both sides get 0.707, which keeps the power even across the range.
  const float angle = (pan + 1) * kPi / 4;
  synth::Add(channels[0], part, at, gain * std::cos(angle));
  synth::Add(channels[1], part, at, gain * std::sin(angle));
}

}  // namespace content::synth
