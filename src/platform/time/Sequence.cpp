/*
 * Links coroutines to the run that drives them: awaiting a sequence starts it at once, and its end
 * resumes the one that awaited it.
 */
#include "platform/time/Sequence.h"

#include "platform/time/SequenceRun.h"

Sequence::~Sequence() {
  if (coroutine_) coroutine_.destroy();
}

std::coroutine_handle<> Sequence::await_suspend(Coroutine caller) const noexcept {
  // Passed down so that waits in nested sequences park in the same run.
  coroutine_.promise().run = caller.promise().run;
  coroutine_.promise().caller = caller;
  return coroutine_;
}

std::coroutine_handle<> Sequence::promise_type::Finish::await_suspend(Coroutine finished) const noexcept {
  const promise_type& promise = finished.promise();
  // The outermost sequence has no caller, and a stopped run must not continue into one. The no-op
  // handle then returns control to `SequenceRun::Resume`.
  if (promise.caller && promise.run->IsRunning()) return promise.caller;
  return std::noop_coroutine();
}

void Sequence::promise_type::unhandled_exception() const { run->Abandon(); }

void Wait::await_suspend(Sequence::Coroutine waiting) const noexcept {
  waiting.promise().run->Park(waiting, *this);
}

bool SequenceHandle::IsRunning() const {
  const auto run = run_.lock();
  return run && run->IsRunning();
}

void SequenceHandle::Stop() const {
  if (const auto run = run_.lock()) run->Stop();
}
