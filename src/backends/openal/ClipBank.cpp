/*
 * Turns clips into OpenAL buffers, long ones on a worker thread. `Prepare` queues a clip, `Work`
 * makes its samples, and `Collect` uploads what is finished. The mutex guards only the two queues;
 * `buffers_` and the OpenAL calls stay with the calling thread, so the worker must not touch them.
 */
#include "backends/openal/ClipBank.h"

#include <algorithm>
#include <utility>

namespace openal {
namespace {

/// Up to this many seconds a clip is an effect, which must not come late and is quick to make.
constexpr float kLongestEffect = 3;

}  // namespace

// The thread may run at once, so the members it uses must be declared before `thread_`.
ClipBank::ClipBank() : thread_([this](const std::stop_token& stop) { Work(stop); }) {}

ClipBank::~ClipBank() {
  for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
}

void ClipBank::Prepare(const AudioClipPtr& clip) {
  // A 0 marks a clip as known but not yet made, so a second call does not queue it again.
  if (!buffers_.try_emplace(clip, 0).second) return;
  const std::lock_guard lock(mutex_);
  waiting_.push_back(clip);
  wake_.notify_one();
}

ALuint ClipBank::BufferOf(const AudioClipPtr& clip) {
  if (const auto known = buffers_.find(clip); known != buffers_.end() && known->second != 0)
    return known->second;

  if (clip->Length() <= kLongestEffect) {
    Store(clip, Make(*clip));
    return buffers_[clip];
  }
  Prepare(clip);
  const std::lock_guard lock(mutex_);
  // Wanted now, so it jumps the queue. If the worker has already taken it, nothing is erased and
  // it is not queued twice. The caller gets 0 until a `Collect` after it is finished.
  if (std::erase(waiting_, clip) > 0) waiting_.push_front(clip);
  return 0;
}

void ClipBank::Collect() {
  std::unique_lock lock(mutex_);
  const auto finished = std::exchange(finished_, {});
  // Released first, so that uploading does not hold up the worker.
  lock.unlock();
  for (const auto& [clip, samples] : finished) Store(clip, samples);
}

ClipBank::Samples ClipBank::Make(const AudioClip& clip) {
  const std::vector<float> made = clip.MakeSamples();
  Samples samples(made.size());
  std::ranges::transform(made, samples.begin(), [](float sample) {
    // Clamped first, as a louder sample would overflow: 1.5 becomes 32767, and 0.5 becomes 16383.
    return static_cast<int16_t>(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX);
  });
  return samples;
}

void ClipBank::Store(const AudioClipPtr& clip, const Samples& samples) {
  ALuint& buffer = buffers_[clip];
  // An effect may have been made by `BufferOf` while it was also queued; the later result is
  // dropped.
  if (buffer != 0) return;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, clip->ChannelCount() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(int16_t)), AudioClip::kSampleRate);
}

void ClipBank::Work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  // The wait also returns true on a stop if clips are still queued, so the stop is checked again
  // to leave them unmade.
  while (wake_.wait(lock, stop, [&] { return !waiting_.empty(); }) && !stop.stop_requested()) {
    AudioClipPtr clip = std::move(waiting_.front());
    waiting_.pop_front();
    lock.unlock();
    Samples samples = Make(*clip);
    lock.lock();
    finished_.emplace_back(std::move(clip), std::move(samples));
  }
}

}  // namespace openal
