/*
 * Keeps fader levels in decibels by name and turns them into the factors that scale a source's
 * gain.
 */
#include "platform/audio/AudioMixer.h"

#include <cmath>

void AudioMixer::SetDecibels(std::string_view parameter, float decibels) {
  decibels_[std::string(parameter)] = decibels;
}

float AudioMixer::Decibels(std::string_view parameter) const {
  const auto fader = decibels_.find(parameter);
  return fader == decibels_.end() ? 0 : fader->second;
}

float AudioMixer::Gain(std::string_view parameter) const {
  const float decibels = Decibels(parameter);
  // 20 decibels are a factor of ten: -20 gives 0.1, while -80 gives exactly 0 instead of 0.0001.
  return decibels <= kSilentDecibels ? 0 : std::pow(10.0f, decibels / 20);
}
