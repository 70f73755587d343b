// A started sequence as the engine sees it: where it stands and what it is waiting for.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/time/Sequence.h"

class SequenceRun {
 public:
  /// The points in a frame at which waiting sequences go on.
  enum class Moment { PhysicsStep, Update, EndOfFrame };

  /// Adds the run to `ownersRuns`, so that it can be stopped from its very first line, and runs it up
  /// to its first wait.
  static SequenceHandle Start(Tracked& owner, Sequence sequence, std::vector<SequenceHandle>& ownersRuns);
  /// Resumes, in the order they were started, the sequences whose wait ends at this moment.
  static void ResumeDue(Moment moment);
  /// Keeps this frame from counting toward real-time waits. The app is paused, and a wait that lets the
  /// player take something in must not run out behind an ad.
  static void SkipFrame();

  SequenceRun(Tracked& owner, Sequence sequence);

  bool IsRunning() const { return !ended_; }
  void Stop();
  /// Called by the innermost coroutine as it begins to wait.
  void Park(std::coroutine_handle<> waiting, Wait wait);
  /// Called by a coroutine that has let an exception escape.
  void Abandon();

 private:
  bool IsDue(Moment moment) const;
  void Resume();

  Ref<Tracked> owner_;
  std::optional<Sequence> outermost_;
  std::coroutine_handle<> innermost_;
  Wait::For waitingFor_ = Wait::For::GameTime;
  double wakeTime_ = 0;
  uint64_t parkedInFrame_ = 0;
  bool executing_ = false;
  bool ended_ = false;
};
