/*
 * Hands the sound device the voices to be heard each frame, then moves the sources on. Without a
 * device the sources still advance.
 */
#include "platform/audio/Audio.h"

#include <tuple>

#include "platform/application/Application.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Backend.h"
#include "platform/time/Time.h"

namespace Audio {
namespace {

std::vector<Voice> ChooseVoices() {
  std::vector<Voice> voices = AudioSource::AudibleVoices(AudioListener::Hear());
  if (voices.size() > AudioBackend::kMostVoices) {
    // Lower priority numbers come first, then louder voices: priority 0 at gain 0.2 beats priority
    // 1 at 0.9. Ties keep their order, so the cut does not reshuffle them.
    std::ranges::stable_sort(voices, {},
                             [](const Voice& voice) { return std::tuple(voice.priority, -voice.gain); });
    voices.resize(AudioBackend::kMostVoices);
  }
  return voices;
}

}  // namespace

void Prepare(const AudioClipPtr& clip) {
  if (AudioBackend* device = Backend<AudioBackend>::Find()) device->Prepare(clip);
}

void RunFrame() {
  const bool paused = Application::IsPaused();
  if (AudioBackend* device = Backend<AudioBackend>::Find())
    device->Sound(paused ? std::vector<Voice>() : ChooseVoices());
  if (!paused) AudioSource::AdvanceAll(Time::UnscaledDelta());
}

}  // namespace Audio
