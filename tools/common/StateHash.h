// A fingerprint of a run, for telling whether two runs of one seed and one input went the same way.
//
// It takes in, frame by frame, what drifts first when a run goes its own way (the clock, the random numbers,
// the poses of the animals and of the player's rig), and at the end of each level what the level leaves
// behind (the hub's counters, the coins and the saved preferences).
#pragma once

#include <cstdint>
#include <string_view>

struct Pose;
class SceneObject;

class StateHash {
 public:
  /// After every frame.
  void AddFrame();
  /// When a level has ended.
  void AddProgress();
  uint64_t Value() const { return value_; }

 private:
  void Add(uint64_t bits);
  void Add(double number);
  void Add(std::string_view text);
  void Add(const Pose& pose);
  /// The local poses of `object` and of everything below it, bones included, in the order of the hierarchy.
  void AddTree(const SceneObject& object);

  uint64_t value_ = 0;
};
