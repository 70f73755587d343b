/*
 * Steps, blends and converts vectors, angles and rotations. Directions go through Normalized,
 * whose zero result marks one too short to use, so callers test for that instead of dividing by
 * almost nothing. LookRotation falls back on FromToRotation when its up vector is of no help, and
 * that one on AngleAxis for a half turn.
 */
#include "platform/core/Math.h"

#include <glm/gtc/quaternion.hpp>

namespace {

constexpr float kShortestDirection = 1e-5f;

/// Into 0..360. Rounding leaves an angle that should be 0 a hair to either side, and the far side would
/// read as nearly a full turn.
float Wrapped(double radians) {
  constexpr double kHair = 2e-3;
  const double degrees = radians * (180 / glm::pi<double>());
  // -90 becomes 270, but -0.001 is taken for rounding and becomes 0.
  if (degrees < -kHair) return static_cast<float>(degrees + 360);
  return degrees > 0 ? static_cast<float>(degrees) : 0.0f;
}

Vec3 AnyPerpendicular(Vec3 direction) {
  // A cross product of near-parallel vectors vanishes, so a steep direction is crossed with kRight
  // instead of kUp.
  return glm::normalize(glm::cross(std::abs(direction.y) < 0.9f ? kUp : kRight, direction));
}

}  // namespace

Quat Lerp(Quat from, Quat to, float t) {
  t = Clamp01(t);
  // A quaternion and its negative are the same rotation; flipping the sign when the dot product is
  // negative blends the short way round.
  return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Vec3 Normalized(Vec3 vector) {
  const float length = Length(vector);
  return length > kShortestDirection ? vector / length : kZero;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = Distance(from, to);
  // The test for zero distance matters when maxStep is negative: the division would otherwise be
  // by zero.
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

float DeltaAngle(float from, float to) {
  float turn = std::fmod(to - from, 360.0f);
  // From 350 to 10 the difference of -340 becomes 20; exactly -180 becomes 180.
  if (turn > 180) turn -= 360;
  if (turn <= -180) turn += 360;
  return turn;
}

float MoveTowardsAngle(float from, float to, float maxStep) {
  // The result is not wrapped: from 350 towards 10 with a step of 15 it is 365.
  return MoveTowards(from, from + DeltaAngle(from, to), maxStep);
}

Quat AngleAxis(float degrees, Vec3 axis) {
  axis = Normalized(axis);
  return axis == kZero ? kNoRotation : glm::angleAxis(Radians(degrees), axis);
}

Quat FromEuler(Vec3 degrees) {
  return glm::angleAxis(Radians(degrees.y), kUp) * glm::angleAxis(Radians(degrees.x), kRight) *
         glm::angleAxis(Radians(degrees.z), kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  const glm::dvec3 right = axes[0], up = axes[1], forward = axes[2];
  const double level = std::hypot(forward.x, forward.z);
  const float pitch = Wrapped(std::atan2(-forward.y, level));
  // Straight up or down, yaw and roll turn about the same axis: call all of it yaw.
  if (level < 1e-4) return {pitch, Wrapped(std::atan2(-right.z, right.x)), 0};
  return {pitch, Wrapped(std::atan2(forward.x, forward.z)), Wrapped(std::atan2(right.y, up.y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == kZero) return kNoRotation;
  const Vec3 right = Normalized(glm::cross(up, forward));
  // Forward lies along up, so no sideways axis follows from them, and any roll will do.
  if (right == kZero) return FromToRotation(kForward, forward);
  return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  from = Normalized(from);
  to = Normalized(to);
  const float alignment = glm::dot(from, to);
  // For opposite directions both the sum and the cross product below shrink to nothing, so the
  // axis has to be picked.
  if (alignment < -0.999999f) return AngleAxis(180, AnyPerpendicular(from));
  // Adding 1 to the cosine halves the angle once normalised: a right angle gives w = 1 and an axis
  // part of length 1, which is a quarter turn.
  return glm::normalize(Quat(1 + alignment, glm::cross(from, to)));
}

Vec3 Pose::Unapply(Vec3 point) const {
  Vec3 local = glm::conjugate(rotation) * (point - position);
  // Apply scales first and moves last, so this undoes the move, the rotation and then the scale.
  for (int axis = 0; axis < 3; ++axis) local[axis] = scale[axis] == 0 ? 0 : local[axis] / scale[axis];
  return local;
}

Mat4 Pose::Matrix() const {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}
