// A short way to write the hands' clips: as departures from the rest pose, at shares of the clip's length.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

struct AnimationClip;

namespace content {

struct Beat {
  /// From 0 to 1.
  float at;
  Vec3 shift = kZero;
  /// In degrees.
  Vec3 turn = kZero;
};

/// It starts and ends at rest, unless it has beats at 0 or at 1.
struct Motion {
  std::string part;
  std::vector<Beat> beats;
};

/// Something that clips may move, and where it rests.
struct Performer {
  std::string name;
  Vec3 rest = kZero;
};

/// Whoever of the `cast` has no motion is held at rest, so no clip inherits the leavings of another.
std::shared_ptr<const AnimationClip> Choreograph(const std::vector<Performer>& cast, std::string name,
                                                 float seconds, const std::vector<Motion>& motions);

}  // namespace content
