// The engine's space and the small arithmetic that goes with it.
//
// Space is left-handed: +X right, +Y up, +Z forward. Euler angles are degrees, applied about Z, then X,
// then Y: a positive yaw turns +Z toward +X and a positive pitch looks down.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
/// Red, green, blue and opacity in 0..1, as they appear on the screen.
using Color = glm::vec4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// A colour from 0xRRGGBB.
constexpr Color Rgb(uint32_t hex, float alpha = 1) {
  return {(hex >> 16 & 0xff) / 255.0f, (hex >> 8 & 0xff) / 255.0f, (hex & 0xff) / 255.0f, alpha};
}
constexpr Color WithAlpha(Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// 0 at `from`, 1 at `to`, and an easy start and stop between them. `from` may be the greater.
constexpr float Ramp(float from, float to, float value) {
  const float t = Clamp01((value - from) / (to - from));
  return t * t * (3 - 2 * t);
}

/// The blend from `from` to `to`; `t` is kept within 0..1.
template <class T>
constexpr T Lerp(T from, T to, float t) {
  return from + (to - from) * Clamp01(t);
}
/// The normalised blend of two rotations, the short way round; `t` is kept within 0..1.
Quat Lerp(Quat from, Quat to, float t);

inline float Length(Vec3 vector) { return glm::length(vector); }
inline float Distance(Vec3 a, Vec3 b) { return glm::distance(a, b); }
/// The unit vector, or zero for a vector no longer than 0.00001.
Vec3 Normalized(Vec3 vector);
/// A straight step of at most `maxStep` that stops exactly on `to`.
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
float MoveTowards(float from, float to, float maxStep);

/// The turn from one angle to another, above -180 and up to 180.
float DeltaAngle(float from, float to);
float MoveTowardsAngle(float from, float to, float maxStep);

Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation for (pitch, yaw, roll).
Quat FromEuler(Vec3 degrees);
/// (pitch, yaw, roll), each in 0..360. An angle that should be 0 never reads as 359.999.
Vec3 ToEuler(Quat rotation);
/// The rotation whose +Z is `forward` and whose +Y is as near to `up` as it can be.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// The shortest rotation that turns one direction onto another.
Quat FromToRotation(Vec3 from, Vec3 to);

/// A place, an orientation and a size.
struct Pose {
  Vec3 position = kZero;
  Quat rotation = kNoRotation;
  Vec3 scale{1, 1, 1};

  /// Takes a point from this pose's frame into the frame around it.
  Vec3 Apply(Vec3 point) const { return position + rotation * (scale * point); }
  /// The opposite of `Apply`. An axis scaled to nothing maps to 0.
  Vec3 Unapply(Vec3 point) const;
  Mat4 Matrix() const;
};

/// The pose of `child`, given in the frame of `parent`, in the frame around `parent`. Scales multiply
/// axis by axis: nothing shears.
inline Pose operator*(const Pose& parent, const Pose& child) {
  return {parent.Apply(child.position), parent.rotation * child.rotation, parent.scale * child.scale};
}
