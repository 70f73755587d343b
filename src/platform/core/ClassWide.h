// State that belongs to a class, not to an instance, and lives for one run of the engine.
//
//   static inline ClassWide<int> shotsFired{0};
//   ++*shotsFired;
//
// The value is made on first use and dropped when the engine stops, so a test can quit the game and
// start it again in one process. Everything that a run changes and a class keeps goes through this; the
// log, whose faults are counted after the game has stopped, and caches that the content tables fill the
// same way every time need not.
#pragma once

#include <functional>
#include <optional>

class ClassWideBase {
 public:
  /// Drops every value, the youngest first. The engine calls this when it stops.
  static void DropAll();

 protected:
  ClassWideBase() = default;
  ~ClassWideBase() = default;
  void DropWhenRunEnds();

 private:
  virtual void Drop() = 0;
};

template <class T>
class ClassWide final : ClassWideBase {
 public:
  ClassWide() : make_([](std::optional<T>& value) { value.emplace(); }) {}
  explicit ClassWide(T initial) : make_([initial](std::optional<T>& value) { value.emplace(initial); }) {}

  T& operator*() {
    if (!value_) [[unlikely]] {
      make_(value_);
      DropWhenRunEnds();
    }
    return *value_;
  }
  T* operator->() { return &**this; }

 private:
  void Drop() override { value_.reset(); }

  std::function<void(std::optional<T>&)> make_;
  std::optional<T> value_;
};
