/*
 * Finds the environment in force by keeping the last one that the roster visits.
 */
#include "platform/rendering/Environment.h"

const Environment* Environment::Current() {
  const Environment* latest = nullptr;
  Roster<Environment>::ForEach([&](const Environment& environment) { latest = &environment; });
  return latest;
}
