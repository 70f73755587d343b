// Random numbers that are the same on every machine for the same seed.
#pragma once

#include <cstdint>
#include <iterator>

/// A stream of its own, for content that must come out alike whatever the game has drawn.
class Rng {
 public:
  explicit Rng(uint64_t seed = 0) : state_(seed) {}

  uint64_t Next();
  /// From `min` up to but not including `max`; `min` when the range is empty.
  int Range(int min, int max);
  /// From `min` to `max`, both included.
  float Range(float min, float max);
  /// From 0 to 1, both included.
  float Value();

  /// One element of a list, each as likely as the next. Throws for an empty list.
  template <class List>
  auto& Pick(List& list) {
    return list.at(Range(0, static_cast<int>(std::size(list))));
  }

 private:
  uint64_t state_;
};

/// The game's stream, seeded when the engine starts. Nothing that only decorates (particles, the
/// building of content) draws from it, so a run is the same with and without a window.
namespace Random {

Rng& Stream();
inline int Range(int min, int max) { return Stream().Range(min, max); }
inline float Range(float min, float max) { return Stream().Range(min, max); }
inline float Value() { return Stream().Value(); }
template <class List>
auto& Pick(List& list) {
  return Stream().Pick(list);
}

}  // namespace Random
