// A list of listeners that may change while it is being raised.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Guard.h"
#include "platform/core/Ref.h"

/// Listeners are called in the order they were added. One removed during a raise is not called any
/// more; one added during a raise waits for the next.
template <class... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  /// Adds a listener for as long as the event lives.
  void Add(Callback callback) {
    listeners_.push_back(std::make_shared<Listener>(Listener{std::move(callback), nullptr, false}));
  }

  /// Adds a listener that ends with `owner`, or when `owner` is removed.
  void Add(Tracked* owner, Callback callback) {
    std::erase_if(listeners_, [](const auto& listener) { return listener->HasEnded(); });
    listeners_.push_back(std::make_shared<Listener>(Listener{std::move(callback), owner, true}));
  }

  template <class Owner, class Base>
  void Add(Owner* owner, void (Base::*method)(Args...)) {
    Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
  }

  /// Removes every listener of `owner`.
  void Remove(const Tracked* owner) {
    std::erase_if(listeners_, [owner](const auto& listener) {
      return listener->removed = listener->owned && listener->owner.Get() == owner;
    });
  }

  void Clear() {
    for (const auto& listener : listeners_) listener->removed = true;
    listeners_.clear();
  }

  void Raise(Args... args) const {
    const auto listeners = listeners_;
    for (const auto& listener : listeners) {
      if (listener->HasEnded()) continue;
      Guard(listener->owner.Get(), "an event listener", [&] { listener->callback(args...); });
    }
  }

 private:
  struct Listener {
    Callback callback;
    Ref<Tracked> owner;
    bool owned;
    bool removed = false;

    bool HasEnded() const { return removed || (owned && !owner); }
  };

  std::vector<std::shared_ptr<Listener>> listeners_;
};
