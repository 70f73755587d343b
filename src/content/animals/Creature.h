// Everything that is made once for a kind of beast or bird, and that each of its kind then shares.
//
// It is laid out in a frame of its own, which `size` scales to the world's.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/animals/Animals.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/EnemyCollider.h"
#include "platform/animation/AnimationClip.h"
#include "platform/physics/ColliderShape.h"
#include "platform/rendering/Mesh.h"

class Texture;

namespace content::animals {

/// The bones that beasts and birds both start with.
enum SharedBone { kRootBone, kChestBone, kNeckBone, kHeadBone, kTailBone, kSharedBoneCount };

struct Bone {
  std::string name;
  /// An earlier bone; -1 for the root.
  int parent;
  /// Where it turns, at rest. No bone is turned at rest.
  Vec3 joint;
};

/// A pose for each bone.
using Poses = std::vector<Pose>;

struct HitZone {
  Korvel::AnimalColliderType type;
  /// One of the shared bones.
  int bone;
  /// Where the shape lies, at rest.
  Pose place;
  ColliderShape shape;
};

enum class Motion {
  Idle,
  Graze,
  Walk,
  Run,
  Alert,
  Attack,
  Hit,
  Impact,
  Lying,
  IdleDeath,
  RunDeath,
  AttackDeath,
  FrontDeath,
  LeftDeath,
  RightDeath,
  LeftHeadDeath,
  RightHeadDeath,
  RunLeftHeadDeath,
  RunRightHeadDeath,
};

const char* ClipName(Motion motion);

/// A movement as a function, before it is baked into keys.
struct Performance {
  float length;
  bool looping;
  /// Each bone's pose in its parent's frame, for a share of the length.
  std::function<Poses(float)> at;
};

class Creature {
 public:
  /// Baked at the first call.
  std::shared_ptr<const AnimationClip> ClipOf(Motion motion) const;

  /// Zones do not ride on their bone but on a stand-in of this name, which each clip holds still at the
  /// bone's mean pose. So a slow bullet finds a zone where it was when the trigger was pulled.
  std::string AnchorName(int bone) const { return bones[bone].name + " zones"; }

  AnimalTraits traits;
  float size = 1;
  std::vector<Bone> bones;
  std::shared_ptr<const Mesh> body;
  /// Brain and lungs. Birds have none to show.
  std::shared_ptr<const Mesh> organs;
  /// Variant parts in the head bone's frame, the finest last.
  std::vector<std::shared_ptr<const Mesh>> headgear;
  std::vector<std::shared_ptr<const Texture>> skins;
  std::vector<HitZone> zones;
  std::function<Performance(Motion)> perform;

 private:
  mutable std::map<Motion, std::shared_ptr<const AnimationClip>> clips_;
};

/// Every bone at rest, in its parent's frame.
Poses RestOf(const std::vector<Bone>& bones);
/// The same poses in the creature's frame.
Poses Placed(const std::vector<Bone>& bones, Poses locals);

/// Rises from 0 to 1 at `peak` and falls back.
inline float Pulse(float t, float from, float peak, float to) {
  return Ramp(from, peak, t) - Ramp(peak, to, t);
}
/// A sine that goes round once as `turns` goes from 0 to 1.
inline float Wave(float turns) { return std::sin(2 * kPi * turns); }

}  // namespace content::animals
