#include "content/sounds/synth/Space.h"

#include <array>

#include "content/sounds/synth/Filter.h"

namespace content::synth {
namespace {

/// In samples. They are primes, so that no two repeat together and colour the sound.
constexpr std::array<size_t, 8> kLineLengths = {1123, 1381, 1693, 2053, 2447, 2887, 3371, 3907};
constexpr std::array<size_t, 4> kDiffuserLengths = {113, 241, 379, 557};
constexpr float kDiffusion = 0.62f;

/// Each hillside is further off, fainter and duller than the last.
constexpr struct {
  float delay, gain, hz;
} kHillsides[] = {{0.19f, 1, 2200}, {0.41f, 0.6f, 1400}, {0.74f, 0.35f, 900}, {1.13f, 0.18f, 600}};

class Delay {
 public:
  explicit Delay(size_t length) : samples_(length) {}

  float Oldest() const { return samples_[next_]; }
  void Push(float sample) {
    samples_[next_] = sample;
    if (++next_ == samples_.size()) next_ = 0;
  }

 private:
  Wave samples_;
  size_t next_ = 0;
};

/// Smears every click into a short hiss without changing its tone.
Wave Diffused(Wave wave) {
  for (const size_t length : kDiffuserLengths) {
    Delay delay(length);
    for (float& sample : wave) {
      // The offset keeps long silences out of the denormal numbers.
      const float fed = sample + kDiffusion * delay.Oldest() + 1e-15f;
      sample = delay.Oldest() - kDiffusion * fed;
      delay.Push(fed);
    }
  }
  return wave;
}

void AddEchoes(Wave& wave, float loudness) {
  const Wave source = Diffused(wave);
  for (const auto& hillside : kHillsides) {
    Filter air(hillside.hz);
    Wave echo = source;
    for (float& sample : echo) sample = air.Low(sample);
    Add(wave, echo, hillside.delay, hillside.gain * loudness);
  }
}

/// A network of delay lines, each of which feeds all the others. The channels listen to alternate lines.
void AddTail(Mix& mix, const Space& space) {
  Wave source;
  for (Wave& channel : mix.channels) {
    channel.resize(channel.size() + SamplesIn(space.seconds));
    Add(source, channel, 0, space.wetness / mix.channels.size());
  }
  source = Diffused(std::move(source));

  constexpr size_t kLines = kLineLengths.size();
  std::vector<Delay> lines(kLineLengths.begin(), kLineLengths.end());
  std::array<float, kLines> kept{};
  std::array<float, kLines> dulled{};
  for (size_t n = 0; n < kLines; ++n) kept[n] = Decay(kLineLengths[n] / kRate / space.seconds);
  const float openness = 1 - std::exp(-kTurn * space.brightHz / kRate);

  for (size_t i = 0; i < source.size(); ++i) {
    float sum = 0;
    for (size_t n = 0; n < kLines; ++n) {
      dulled[n] += (lines[n].Oldest() * kept[n] - dulled[n]) * openness;
      sum += dulled[n];
    }
    std::array<float, 2> heard{};
    for (size_t n = 0; n < kLines; ++n) {
      lines[n].Push(dulled[(n + 1) % kLines] - sum * (2.0f / kLines) + (n % 3 ? source[i] : -source[i]));
      heard[n % 2] += n & 2 ? dulled[n] : -dulled[n];
    }
    for (size_t side = 0; side < mix.channels.size(); ++side) mix.channels[side][i] += heard[side] / 2;
  }
}

}  // namespace

void Reverberate(Mix& mix, const Space& space) {
  if (space.echo > 0) {
    for (Wave& channel : mix.channels) AddEchoes(channel, space.echo);
  }
  if (space.seconds > 0) AddTail(mix, space);
}

}  // namespace content::synth
