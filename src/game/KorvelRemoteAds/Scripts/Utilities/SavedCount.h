// The counts by which ads are spaced out. They only grow, from run to run.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/Counting.h"
#include "platform/prefs/Prefs.h"

namespace KorvelRemoteAds {

/// Saves one more than `count` under `key` and returns it. The largest count stays as it is.
inline int SaveNextCount(std::string_view key, int count) {
  count = SaturatingSum(count, 1);
  Prefs::SetInt(key, count);
  return count;
}

/// Nothing is a multiple of 0, and the sign of `step` does not matter.
inline bool IsMultiple(int64_t count, int64_t step) { return step != 0 && count % step == 0; }

}  // namespace KorvelRemoteAds
