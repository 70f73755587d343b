/*
 * Steps a 64-bit state and narrows each mixed result to the range asked for, one step per draw, so
 * the order of calls decides what each caller gets.
 */
#include "platform/core/Random.h"

#include <algorithm>

#include "platform/core/ClassWide.h"

uint64_t Rng::Next() {
  // SplitMix64: any seed is a good one, also the small and neighbouring ones that levels use.
  uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

int Rng::Range(int min, int max) {
  if (max <= min) return min;
  // Taken in 64 bits because the span from -2000000000 to 2000000000 does not fit an int.
  const uint64_t span = int64_t{max} - min;
  return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float Rng::Range(float min, float max) {
  // Rounding could carry the sum just past an end; the bounds are sorted because min may be the
  // greater.
  return std::clamp(min + (max - min) * Value(), std::min(min, max), std::max(min, max));
}

float Rng::Value() {
  constexpr int kFloatBits = 24;
  // A float holds 24 bits exactly, and dividing by the largest such number makes 1 reachable.
  return static_cast<float>(Next() >> (64 - kFloatBits)) / ((1 << kFloatBits) - 1);
}

Rng& Random::Stream() {
  static ClassWide<Rng> stream;
  return *stream;
}
