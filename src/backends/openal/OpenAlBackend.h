// Sound through OpenAL Soft. The engine has already worked out how loud each voice is and where it comes
// from; this keeps one OpenAL source in step with each.
#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace openal {

class ClipBank;

class NoDevice : public std::runtime_error {
 public:
  NoDevice() : std::runtime_error("no sound device could be opened") {}
};

class OpenAlBackend final : public AudioBackend {
 public:
  /// `Loopback` plays to nobody, and mixes only when `Record` asks.
  enum class Output { Speakers, Loopback };

  /// Throws `NoDevice`.
  explicit OpenAlBackend(Output output = Output::Speakers);
  ~OpenAlBackend() override;

  void Prepare(const AudioClipPtr& clip) override;
  void Sound(std::span<const Voice> voices) override;

  /// The next stretch of a loopback device's mix, left and right in turn.
  std::vector<float> Record(float seconds);

 private:
  struct Device;

  /// One OpenAL source.
  struct Channel {
    unsigned source = 0;
    /// The voice that it sounds, or 0.
    uint64_t voice = 0;
    /// Frames left until a voice that was let go has faded and the source is free.
    int fadingFrames = 0;
  };

  void Start(const Voice& voice);
  void Release(Channel& channel);

  std::unique_ptr<Device> device_;
  std::unique_ptr<ClipBank> bank_;
  std::vector<Channel> channels_;
};

}  // namespace openal
