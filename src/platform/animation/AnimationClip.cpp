/*
 * Samples a track by finding the keys on either side of a time and blending their values.
 * `ValueAt` first deals with times at or beyond the ends, so `KeyBefore` can rely on two or more
 * keys and a time strictly between the outer ones. Switches are not blended: the last key reached
 * decides.
 */
#include "platform/animation/AnimationClip.h"

namespace {

/// The last key at or before `time`, which lies within the keys. Baked clips space their keys evenly, so
/// the first guess is nearly always right.
template <class Value>
size_t KeyBefore(const std::vector<Keyframe<Value>>& keys, float time) {
  const float share = (time - keys.front().time) / (keys.back().time - keys.front().time);
  // Five keys at 0 to 4 s and a time of 2.5 give a guess of 2. The cap keeps `index + 1` within
  // the list if rounding brings the share to 1.
  size_t index = std::min(static_cast<size_t>(share * (keys.size() - 1)), keys.size() - 2);
  while (keys[index].time > time) --index;
  while (keys[index + 1].time <= time) ++index;
  return index;
}

template <class Value>
Value ValueAt(const std::vector<Keyframe<Value>>& keys, float time, bool eased) {
  if (time >= keys.back().time) return keys.back().value;
  if (time <= keys.front().time || keys.size() == 1) return keys.front().value;
  const size_t index = KeyBefore(keys, time);
  const Keyframe<Value>& from = keys[index];
  const Keyframe<Value>& to = keys[index + 1];
  // The divisor is above 0 even where keys share a time, because `to` lies strictly after `time`.
  const float t = (time - from.time) / (to.time - from.time);
  return Lerp(from.value, to.value, eased ? Ramp(0, 1, t) : t);
}

}  // namespace

Pose AnimationTrack::Sample(float time, Pose pose) const {
  if (!position.empty()) pose.position = ValueAt(position, time, eased);
  if (!rotation.empty()) pose.rotation = ValueAt(rotation, time, eased);
  if (!scale.empty()) pose.scale = ValueAt(scale, time, eased);
  return pose;
}

bool AnimationTrack::IsActiveAt(float time) const {
  bool isActive = active.front().value;
  for (const Keyframe<bool>& key : active) {
    if (key.time <= time) isActive = key.value;
  }
  return isActive;
}
