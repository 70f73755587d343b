// What audio needs from a sound device. A run that installs none is silent, and otherwise the same.
#pragma once

#include <cstdint>
#include <span>

#include "platform/audio/AudioClip.h"
#include "platform/core/Math.h"

/// One playing of a clip, as it is to be heard now.
struct Voice {
  /// The same from frame to frame, and never used again.
  uint64_t id = 0;
  AudioClipPtr clip;
  /// How far into the clip it is. A device starts there, and then keeps its own time.
  double seconds = 0;
  bool loop = false;
  float gain = 1;
  float pitch = 1;
  /// Where it comes from, as a unit vector in the listener's frame.
  Vec3 direction = kForward;
  int priority = 0;
};

class AudioBackend {
 public:
  /// No more than this are ever asked for at once.
  static constexpr size_t kMostVoices = 32;

  virtual ~AudioBackend() = default;

  /// Makes the clip ready in the background.
  virtual void Prepare(const AudioClipPtr& clip) = 0;
  /// Called every frame: sounds exactly these voices, and lets all others fall silent.
  virtual void Sound(std::span<const Voice> voices) = 0;
};
