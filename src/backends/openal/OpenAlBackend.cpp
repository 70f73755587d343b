#include "backends/openal/OpenAlBackend.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "backends/openal/ClipBank.h"

namespace openal {
namespace {

/// Stopping a source in mid-wave clicks. Turning it down does not, because the mixer glides between gains,
/// so a source is first left silent for longer than the mixer's period at any frame rate.
constexpr int kFadeFrames = 8;
/// As many again as can be heard, for those that are fading.
constexpr size_t kChannels = 2 * AudioBackend::kMostVoices;
/// A loop begins in mid-wave, and the mixer fades in only what does not start from the very beginning.
constexpr float kLoopEntry = 0.001f;

void Tune(ALuint source, const Voice& voice) {
  alSourcef(source, AL_GAIN, voice.gain);
  alSourcef(source, AL_PITCH, voice.pitch);
  alSourcei(source, AL_LOOPING, voice.loop);
  // OpenAL's listener looks along -Z.
  alSource3f(source, AL_POSITION, voice.direction.x, voice.direction.y, -voice.direction.z);
}

}  // namespace

struct OpenAlBackend::Device {
  explicit Device(Output output) {
    const bool loopback = output == Output::Loopback;
    handle = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!handle) throw NoDevice();

    // The limiter keeps a burst of gunfire over music from clipping.
    std::vector<ALCint> wishes = {ALC_FREQUENCY, AudioClip::kSampleRate, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
    if (loopback) {
      wishes.insert(wishes.end(),
                    {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    }
    wishes.push_back(0);
    context = alcCreateContext(handle, wishes.data());
    if (!context) {
      alcCloseDevice(handle);
      throw NoDevice();
    }
    alcMakeContextCurrent(context);
  }

  ~Device() {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(handle);
  }

  ALCdevice* handle = nullptr;
  ALCcontext* context = nullptr;
};

OpenAlBackend::OpenAlBackend(Output output)
    : device_(std::make_unique<Device>(output)), bank_(std::make_unique<ClipBank>()), channels_(kChannels) {
  alDistanceModel(AL_NONE);
  for (Channel& channel : channels_) {
    alGenSources(1, &channel.source);
    alSourcei(channel.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  }
}

OpenAlBackend::~OpenAlBackend() {
  for (const Channel& channel : channels_) alDeleteSources(1, &channel.source);
}

void OpenAlBackend::Prepare(const AudioClipPtr& clip) { bank_->Prepare(clip); }

void OpenAlBackend::Sound(std::span<const Voice> voices) {
  bank_->Collect();
  for (Channel& channel : channels_) {
    if (std::ranges::find(voices, channel.voice, &Voice::id) == voices.end()) Release(channel);
  }
  for (const Voice& voice : voices) {
    const auto channel = std::ranges::find(channels_, voice.id, &Channel::voice);
    if (channel == channels_.end()) {
      Start(voice);
    } else {
      Tune(channel->source, voice);
    }
  }
}

void OpenAlBackend::Start(const Voice& voice) {
  const ALuint buffer = bank_->BufferOf(voice.clip);
  if (buffer == 0) return;

  // A free one, or else the one that has faded longest.
  Channel& channel = *std::ranges::min_element(channels_, {}, [](const Channel& candidate) {
    return candidate.voice != 0 ? kFadeFrames + 1 : candidate.fadingFrames;
  });
  channel.voice = voice.id;
  channel.fadingFrames = 0;

  alSourceStop(channel.source);
  alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcef(channel.source, AL_SEC_OFFSET, std::max<float>(voice.seconds, voice.loop ? kLoopEntry : 0));
  Tune(channel.source, voice);
  alSourcePlay(channel.source);
}

void OpenAlBackend::Release(Channel& channel) {
  if (channel.voice != 0) {
    channel.voice = 0;
    channel.fadingFrames = kFadeFrames;
    alSourcef(channel.source, AL_GAIN, 0);
  } else if (channel.fadingFrames > 0 && --channel.fadingFrames == 0) {
    alSourceStop(channel.source);
  }
}

std::vector<float> OpenAlBackend::Record(float seconds) {
  const auto frames = static_cast<ALCsizei>(seconds * AudioClip::kSampleRate);
  std::vector<float> mix(2 * static_cast<size_t>(frames));
  alcRenderSamplesSOFT(device_->handle, mix.data(), frames);
  return mix;
}

}  // namespace openal
