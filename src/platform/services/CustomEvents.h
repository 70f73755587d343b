// The engine's own analytics: events that are nothing but a name.
#pragma once

#include <string_view>

#include "platform/core/Backend.h"

class CustomEvents {
 public:
  virtual ~CustomEvents() = default;

  static void Send(std::string_view name) { Backend<CustomEvents>::Get().Record(name); }

 private:
  virtual void Record(std::string_view name) = 0;
};
