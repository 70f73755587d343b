// Handles that notice when their target is gone.
//
// Objects and components are destroyed while others still point at them, so nothing keeps a plain
// pointer to one from frame to frame. A `Ref` tests false once its target has been destroyed. Using it
// all the same throws `DeadRef`, which the engine catches at the edge of the running callback.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

class DeadRef : public std::logic_error {
 public:
  DeadRef() : std::logic_error("a dead or empty Ref was used") {}
};

/// The base of everything that a `Ref` can point at.
class Tracked {
 public:
  Tracked();
  virtual ~Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  /// What to call it in the log.
  virtual std::string Describe() const;

 private:
  template <class>
  friend class Ref;

  /// A counter that outlives this and is raised when this dies.
  uint64_t* generation_;
};

[[noreturn]] void ThrowDeadRef();

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    if (!target) return;
    generation_ = static_cast<const Tracked*>(target)->generation_;
    expected_ = *generation_;
  }
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

  /// The target, or null when there is none any more.
  T* Get() const { return generation_ && *generation_ == expected_ ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

  T* operator->() const {
    T* target = Get();
    if (!target) ThrowDeadRef();
    return target;
  }
  T& operator*() const { return *operator->(); }

  /// Dead and empty handles are all equal to each other.
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* target_ = nullptr;
  const uint64_t* generation_ = nullptr;
  uint64_t expected_ = 0;
};
