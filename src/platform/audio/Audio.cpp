#include "platform/audio/Audio.h"

#include <tuple>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Backend.h"

namespace Audio {

void Prepare(const AudioClipPtr& clip) {
  if (AudioBackend* device = Backend<AudioBackend>::Find()) device->Prepare(clip);
}

void Present(bool paused) {
  AudioBackend* device = Backend<AudioBackend>::Find();
  if (!device) return;

  std::vector<Voice> voices;
  if (!paused) voices = AudioSource::AudibleVoices(AudioListener::Hear());
  if (voices.size() > AudioBackend::kMostVoices) {
    std::ranges::stable_sort(voices, {},
                             [](const Voice& voice) { return std::tuple(voice.priority, -voice.gain); });
    voices.resize(AudioBackend::kMostVoices);
  }
  device->Sound(voices);
}

}  // namespace Audio
