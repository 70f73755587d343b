#include "content/sounds/synth/Master.h"

#include "content/sounds/synth/Filter.h"

namespace content::synth {
namespace {

constexpr float kHighestPeak = 0.9f;
/// Below this there is nothing to hear, only a speaker to strain.
constexpr float kLowestHz = 28;
/// The ear makes little of what lies below this, so it counts for little in loudness.
constexpr float kFaintBelowHz = 110;
/// The stretch over which the ear sums up a short sound.
constexpr float kMomentSeconds = 0.1f;

void FitToLength(Wave& wave, const Master& master) {
  Filter rumble(kLowestHz);
  // Room for the filter to settle, or a loop would be cut off from its own last trace.
  wave.resize(wave.size() + SamplesIn(0.1f));
  for (float& sample : wave) sample = rumble.High(sample);

  const size_t length = SamplesIn(master.seconds);
  if (master.ending == Master::Loops) {
    for (size_t i = length; i < wave.size(); ++i) wave[i % length] += wave[i];
  }
  wave.resize(length);
  if (master.ending == Master::Fades) Fade(wave, 0.0003f, std::min(master.seconds / 5, 1.0f));
}

/// The root mean square of the loudest stretch of `window` samples.
float Loudness(const Mix& mix, size_t window) {
  std::vector<double> energy(mix.channels[0].size());
  for (const Wave& channel : mix.channels) {
    Filter ear(kFaintBelowHz, 0.5f);
    for (size_t i = 0; i < channel.size(); ++i) {
      const double heard = ear.High(channel[i]);
      energy[i] += heard * heard;
    }
  }
  double sum = 0;
  double most = 0;
  for (size_t i = 0; i < energy.size(); ++i) {
    sum += energy[i] - (i >= window ? energy[i - window] : 0);
    most = std::max(most, sum);
  }
  return static_cast<float>(std::sqrt(most / (window * mix.channels.size())));
}

std::vector<float> Finish(Mix mix, const Master& master) {
  Reverberate(mix, master.space);
  float peak = 0;
  for (Wave& channel : mix.channels) {
    FitToLength(channel, master);
    peak = std::max(peak, Peak(channel));
  }

  const bool sustained = master.channels == AudioClip::Channels::Stereo;
  const float loudness = Loudness(mix, SamplesIn(sustained ? master.seconds : kMomentSeconds));
  const float gain = std::min(std::pow(10.0f, master.loudness / 20) / loudness, kHighestPeak / peak);

  std::vector<float> samples;
  samples.reserve(mix.channels.size() * mix.channels[0].size());
  for (size_t i = 0; i < mix.channels[0].size(); ++i) {
    for (const Wave& channel : mix.channels) samples.push_back(channel[i] * gain);
  }
  return samples;
}

uint64_t SeedOf(std::string_view name) {
  uint64_t seed = 0;
  for (const char letter : name) seed = Rng(seed + letter).Next();
  return seed;
}

}  // namespace

AudioClipPtr MakeClip(const Master& master, std::function<Mix(Rng&)> compose) {
  return std::make_shared<AudioClip>(master.name, master.seconds, master.channels, [master, compose] {
    Rng rng(SeedOf(master.name));
    return Finish(compose(rng), master);
  });
}

}  // namespace content::synth
