// The bones of a four-legged animal, and how a posture bends them.
#pragma once

#include <array>

#include "content/animals/Creature.h"
#include "content/animals/Species.h"

namespace content::animals {

/// A leg's bones, counted from its first at the shoulder or hip.
inline constexpr int kUpper = 0, kMiddle = 1, kLower = 2, kFoot = 3, kLegBoneCount = 4;

/// The right side's bones; each one's twin on the left comes `kBonesPerSide` later.
enum BeastBone {
  kTailTipBone = kSharedBoneCount,
  kJawBone,
  kEarBone,
  kForelegBone,
  kHindLegBone = kForelegBone + kLegBoneCount,
};
inline constexpr int kBonesPerSide = 1 + 2 * kLegBoneCount;

enum Leg { kRightFore, kLeftFore, kRightHind, kLeftHind, kLegCount };

constexpr bool IsFore(int leg) { return leg < kRightHind; }
constexpr int SideOf(int leg) { return leg % 2 == 0 ? 1 : -1; }
constexpr int FirstBoneOf(int leg) {
  return (IsFore(leg) ? kForelegBone : kHindLegBone) + leg % 2 * kBonesPerSide;
}

inline Vec2 SideView(Vec3 point) { return {point.z, point.y}; }

/// How an animal holds itself, as departures from standing square. Turns are (pitch, yaw, roll).
struct Posture {
  struct Foot {
    /// Forward and up from where it stands at rest.
    Vec2 step{0, 0};
    /// How far the shin, and then the foot, are folded back.
    float fold = 0, curl = 0;
    /// At 0 the step is measured on the ground; at 1 the leg just goes with the body.
    float loose = 0;
    /// Swings the whole leg toward +X.
    float splay = 0;
  };

  Vec3 shift = kZero;
  Vec3 body = kZero, chest = kZero, neck = kZero, head = kZero, tail = kZero, tailTip = kZero;
  float jaw = 0;
  /// Right and left; forward is positive.
  Vec2 ears{0, 0};
  std::array<Foot, kLegCount> feet = {};
};

class Skeleton {
 public:
  explicit Skeleton(const Species& species);

  const std::vector<Bone>& Bones() const { return bones_; }
  Vec3 Joint(int bone) const { return bones_[bone].joint; }
  /// Each bone in its parent's frame, with the legs solved to put the feet where the posture wants them.
  Poses Bend(const Posture& posture) const;

  /// The point that is `forward` of the head's length from the back of the skull, and `up` from its axis.
  Vec3 OnHead(float forward, float up, float right = 0) const;
  /// Evenly spaced points from the tail's root to its tip.
  const std::vector<Vec3>& TailPath() const { return tailPath_; }

 private:
  void SolveLeg(int leg, const Posture::Foot& foot, const Pose& carrier, Poses& locals) const;

  Head head_;
  Vec3 poll_;
  std::vector<Vec3> tailPath_;
  std::vector<Bone> bones_;
};

}  // namespace content::animals
