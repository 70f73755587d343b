// A named piece of movement: keyframes for the objects below whatever plays it.
//
// A clip knows its objects only by name, so one clip serves every copy of a rig. Build it once and
// share it as a `std::shared_ptr<const AnimationClip>`.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"

template <class Value>
struct Keyframe {
  float time;
  Value value;
};

/// What a clip does to one object. Keys are in order of time and give local values; the first and last
/// hold before and after them. A list left empty leaves that property alone.
struct AnimationTrack {
  /// The descendant's name; empty for the playing object itself.
  std::string target;
  std::vector<Keyframe<Vec3>> position = {};
  std::vector<Keyframe<Quat>> rotation = {};
  std::vector<Keyframe<Vec3>> scale = {};
  /// Switches at each key, without blending.
  std::vector<Keyframe<bool>> active = {};
  /// Eases out of and into every key, as a hand moves. Off, the speed between two keys is even.
  bool eased = false;

  /// `pose` with the properties that this track has keys for replaced by their values at `time`.
  Pose Sample(float time, Pose pose) const;
  /// Only for a track with `active` keys.
  bool IsActiveAt(float time) const;
};

struct AnimationClip {
  std::string name;
  /// In seconds.
  float length = 1;
  bool looping = false;
  std::vector<AnimationTrack> tracks = {};
};
