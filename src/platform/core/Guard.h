// The edge between the engine and a callback.
#pragma once

#include <exception>
#include <string_view>

#include "platform/core/Ref.h"

void ReportAbandoned(const Tracked* owner, std::string_view callback, const std::exception& error);

/// Runs `call`. If it throws, that one call is abandoned with a fault that names `owner` (which may be
/// null), and the frame goes on.
template <class Call>
void Guard(const Tracked* owner, std::string_view callback, Call&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    ReportAbandoned(owner, callback, error);
  }
}
