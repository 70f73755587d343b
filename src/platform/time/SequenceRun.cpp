/*
 * Keeps the started sequences and resumes each when its wait is over. `Park` records what the
 * innermost coroutine waits for, and `ResumeDue` checks that against the given moment. Ended runs
 * stay listed until the next `ResumeDue` removes them.
 */
#include "platform/time/SequenceRun.h"

#include "platform/core/ClassWide.h"
#include "platform/core/Guard.h"
#include "platform/time/Time.h"

namespace {

ClassWide<std::vector<std::shared_ptr<SequenceRun>>> runs;
ClassWide<double> secondsSkipped;

// Leaves out skipped frames. With nothing skipped before, a 5-second wait parked at 10 wakes at 15
// on this clock; if 3 seconds are skipped meanwhile, that is 18 in real time.
double RealTimeInPlay() { return Time::Real() - *secondsSkipped; }

}  // namespace

SequenceRun::SequenceRun(Tracked& owner, Sequence sequence)
    : owner_(owner), outermost_(std::move(sequence)), innermost_(outermost_->coroutine_) {
  // Must be set before the first resume, because waits and nested sequences reach the run through
  // it.
  outermost_->coroutine_.promise().run = this;
}

SequenceHandle SequenceRun::Start(Tracked& owner, Sequence sequence,
                                  std::vector<SequenceHandle>& ownersRuns) {
  const auto run = std::make_shared<SequenceRun>(owner, std::move(sequence));
  runs->push_back(run);
  ownersRuns.emplace_back(run);
  run->Resume();
  return SequenceHandle(run);
}

void SequenceRun::SkipFrame() { *secondsSkipped += Time::UnscaledDelta(); }

void SequenceRun::ResumeDue(Moment moment) {
  auto& all = *runs;
  std::erase_if(all, [](const auto& run) { return run->ended_; });
  // Sequences started meanwhile have had their turn.
  for (size_t i = 0, count = all.size(); i < count; ++i) {
    if (all[i]->IsDue(moment)) all[i]->Resume();
  }
}

void SequenceRun::Stop() {
  ended_ = true;
  // A coroutine cannot be destroyed under its own feet: `Resume` does it once it has come to a wait.
  if (!executing_) outermost_.reset();
}

void SequenceRun::Park(std::coroutine_handle<> waiting, Wait wait) {
  innermost_ = waiting;
  waitingFor_ = wait.what;
  wakeTime_ = (wait.what == Wait::For::RealTime ? RealTimeInPlay() : Time::Now()) + wait.seconds;
  parkedInFrame_ = Time::FrameCount();
}

void SequenceRun::Abandon() {
  ended_ = true;
  // The bare `throw` works because `unhandled_exception` calls this while the exception is still
  // being handled.
  Guard(owner_.Get(), "a sequence", [] { throw; });
}

bool SequenceRun::IsDue(Moment moment) const {
  if (ended_) return false;
  // A zero wait parked in frame 10 has its wake time already, but this holds it until frame 11.
  const bool timeCanEnd = moment == Moment::Update && Time::FrameCount() > parkedInFrame_;
  switch (waitingFor_) {
    case Wait::For::GameTime: return timeCanEnd && Time::Now() >= wakeTime_;
    case Wait::For::RealTime: return timeCanEnd && RealTimeInPlay() >= wakeTime_;
    case Wait::For::PhysicsStep: return moment == Moment::PhysicsStep;
    case Wait::For::EndOfFrame: return moment == Moment::EndOfFrame;
  }
  return false;
}

void SequenceRun::Resume() {
  executing_ = true;
  innermost_.resume();
  executing_ = false;
  // `executing_` is false by now, so `Stop` really destroys the coroutine, whether it finished or
  // was stopped from inside.
  if (ended_ || outermost_->coroutine_.done()) Stop();
}
