// Timed sequences: actions that take many frames, written as coroutines.
//
//   Sequence Door::Open() {
//     co_await WaitSeconds(0.5f);
//     co_await Swing();  // another sequence, run to its end
//   }
//   StartSequence(Open());
//
// A sequence belongs to the component that starts it. It runs at once up to its first wait, and ends
// when that component's object is deactivated or destroyed. Stopped from inside, it runs on to its next
// wait. Start a member sequence on its own component, or on one that cannot outlive it.
//
// g++ 12 miscompiles temporaries inside a `co_await` expression. Use `co_await` only as a whole
// statement, name any temporary with a destructor first, take parameters by value, and never make a
// capturing lambda a coroutine.
#pragma once

#include <coroutine>
#include <memory>
#include <utility>

class SequenceRun;

class [[nodiscard]] Sequence {
 public:
  struct promise_type;
  using Coroutine = std::coroutine_handle<promise_type>;

  struct promise_type {
    /// Hands control back to the sequence that was waiting for this one.
    struct Finish {
      bool await_ready() const noexcept { return false; }
      std::coroutine_handle<> await_suspend(Coroutine finished) const noexcept;
      void await_resume() const noexcept {}
    };

    Sequence get_return_object() { return Sequence(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    Finish final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() const;

    SequenceRun* run = nullptr;
    std::coroutine_handle<> caller;
  };

  Sequence(Sequence&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
  Sequence& operator=(Sequence&&) = delete;
  ~Sequence();

  bool await_ready() const noexcept { return false; }
  std::coroutine_handle<> await_suspend(Coroutine caller) const noexcept;
  void await_resume() const noexcept {}

 private:
  friend SequenceRun;
  explicit Sequence(Coroutine coroutine) : coroutine_(coroutine) {}

  Coroutine coroutine_;
};

/// What a sequence is waiting for.
struct [[nodiscard]] Wait {
  enum class For { GameTime, RealTime, PhysicsStep, EndOfFrame };

  For what;
  float seconds = 0;

  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Coroutine waiting) const noexcept;
  void await_resume() const noexcept {}
};

/// Game time, which slow motion stretches. Even 0 lasts until the next frame.
inline Wait WaitSeconds(float seconds) { return {Wait::For::GameTime, seconds}; }
/// Whatever the time scale. Like every wait, it stands still while the app is paused.
inline Wait WaitRealSeconds(float seconds) { return {Wait::For::RealTime, seconds}; }
inline Wait WaitNextFrame() { return WaitSeconds(0); }
inline Wait WaitPhysicsStep() { return {Wait::For::PhysicsStep}; }
/// Until this frame has been drawn. Waiting again from there lasts until the end of the next frame.
inline Wait WaitEndOfFrame() { return {Wait::For::EndOfFrame}; }

/// A started sequence. Dropping the handle does not stop it.
class SequenceHandle {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(std::weak_ptr<SequenceRun> run) : run_(std::move(run)) {}

  bool IsRunning() const;
  /// Does nothing when the sequence has ended.
  void Stop() const;

 private:
  std::weak_ptr<SequenceRun> run_;
};
