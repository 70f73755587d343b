// Where the engine and the game find the implementation of an interface that the app chose for this run.
#pragma once

#include <memory>
#include <stdexcept>

#include "platform/core/ClassWide.h"

template <class Interface>
class Backend {
 public:
  /// Makes an `Implementation` and keeps it until the engine stops.
  template <class Implementation, class... Args>
  static Implementation& Install(Args&&... args) {
    auto made = std::make_unique<Implementation>(std::forward<Args>(args)...);
    Implementation& installed = *made;
    *current_ = std::move(made);
    return installed;
  }

  /// The implementation, or null when this run has none.
  static Interface* Find() { return current_->get(); }

  static Interface& Get() {
    if (!Find()) throw std::logic_error("a back end was used that the app has not installed");
    return *Find();
  }

 private:
  static inline ClassWide<std::unique_ptr<Interface>> current_;
};
