/*
 * Logs a callback's exception as a fault, led by its owner's description if it has one.
 */
#include "platform/core/Guard.h"

#include "platform/core/Log.h"

void ReportAbandoned(const Tracked* owner, std::string_view callback, const std::exception& error) {
  Log::Fault("{}{} was abandoned: {}", owner ? owner->Describe() + ": " : "", callback, error.what());
}
