// A sound of known length. Its samples are made only when a sound device asks for them, so a run without
// one never pays for them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;
  /// Only a mono clip can come from a place in the world.
  enum class Channels { Mono = 1, Stereo = 2 };
  /// Gives samples in -1..1, left and right in turn for stereo. It may be called on any thread.
  using Maker = std::function<std::vector<float>()>;

  AudioClip(std::string name, float seconds, Channels channels, Maker make);

  const std::string& Name() const { return name_; }
  /// In seconds.
  float Length() const { return seconds_; }
  int ChannelCount() const { return static_cast<int>(channels_); }
  /// Makes the samples afresh, cut or padded to the clip's length.
  std::vector<float> MakeSamples() const;

 private:
  std::string name_;
  float seconds_;
  Channels channels_;
  Maker make_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;
