// Keeps the device's copy of every clip that has been asked for.
//
// A piece of music takes far longer than a frame to synthesise, so clips are made on a thread of their own.
#pragma once

#include <AL/al.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "platform/audio/AudioClip.h"

namespace openal {

class ClipBank {
 public:
  ClipBank();
  ~ClipBank();

  void Prepare(const AudioClipPtr& clip);
  /// A short clip is made on the spot if need be. A long one jumps the queue, and gives 0 until it is ready.
  ALuint BufferOf(const AudioClipPtr& clip);
  /// Hands the device what the thread has finished.
  void Collect();

 private:
  using Samples = std::vector<int16_t>;

  static Samples Make(const AudioClip& clip);
  void Store(const AudioClipPtr& clip, const Samples& samples);
  void Work(const std::stop_token& stop);

  /// 0 for a clip that is still waiting or being made.
  std::map<AudioClipPtr, ALuint> buffers_;

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<AudioClipPtr> waiting_;
  std::vector<std::pair<AudioClipPtr, Samples>> finished_;
  std::jthread thread_;
};

}  // namespace openal
