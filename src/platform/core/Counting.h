// Arithmetic for counters that come from a save, and so may hold any number.
#pragma once

#include <algorithm>
#include <cstdint>

/// The sum, stopped at the ends of the range: a fortune never wraps round into a debt.
constexpr int SaturatingSum(int a, int b) {
  return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, INT32_MIN, INT32_MAX));
}
