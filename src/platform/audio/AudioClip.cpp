/*
 * Makes a clip's samples on demand, anew at each call.
 */
#include "platform/audio/AudioClip.h"

#include <cmath>

AudioClip::AudioClip(std::string name, float seconds, Channels channels, Maker make)
    : name_(std::move(name)), seconds_(seconds), channels_(channels), make_(std::move(make)) {}

std::vector<float> AudioClip::MakeSamples() const {
  std::vector<float> samples = make_();
  // Pads a short result with silence and cuts a long one. Rounding before multiplying keeps every
  // frame's channels complete.
  samples.resize(std::lround(static_cast<double>(seconds_) * kSampleRate) * ChannelCount());
  return samples;
}
