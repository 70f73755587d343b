/*
 * Bakes a creature's movements, which are functions of time, into keyframe clips. ClipOf samples a
 * performance at even steps, keys the bones' rotations and the root's position, and averages where
 * the shared bones stand in the creature's frame for the zones' anchors. Finished clips stay in
 * `clips_`, so a later call returns the same one.
 */
#include "content/animals/Creature.h"

#include "game/KorvelGameplayKit/Scripts/Names.h"

namespace content::animals {
namespace {

/// In the order of `Motion`. The rules know a death clip by that word, and a bird's landing by its name.
constexpr const char* kClipNames[] = {
    "idle",
    "graze",
    "walk",
    "run",
    "alert",
    "attack",
    "hit",
    Korvel::kImpactClip,
    "lying",
    "idle_death",
    "run_death",
    "attack_death",
    "front_death",
    "left_death",
    "right_death",
    "head_death_l",
    "head_death_r",
    "run_head_death_l",
    "run_head_death_r",
};

constexpr int kKeysPerClip = 32;

/// A property that never changes needs only one key.
template <class Value>
void DropRepeats(std::vector<Keyframe<Value>>& keys) {
  // The keys must not be empty: `all_of` holds for none, and `resize` would then add a blank one.
  if (std::ranges::all_of(keys, [&](const auto& key) { return key.value == keys.front().value; }))
    keys.resize(1);
  keys.shrink_to_fit();
}

}  // namespace

const char* ClipName(Motion motion) { return kClipNames[static_cast<int>(motion)]; }

Poses RestOf(const std::vector<Bone>& bones) {
  Poses poses;
  // Joints are in the creature's frame. As no bone is turned at rest, subtracting the parent's
  // joint is enough.
  for (const Bone& bone : bones)
    poses.push_back({bone.joint - (bone.parent < 0 ? kZero : bones[bone.parent].joint)});
  return poses;
}

Poses Placed(const std::vector<Bone>& bones, Poses locals) {
  // Works in place: parents come earlier in the list, so each is already placed when its child
  // needs it.
  for (size_t i = 1; i < bones.size(); ++i) locals[i] = locals[bones[i].parent] * locals[i];
  return locals;
}

std::shared_ptr<const AnimationClip> Creature::ClipOf(Motion motion) const {
  if (const auto baked = clips_.find(motion); baked != clips_.end()) return baked->second;

  const Performance performance = perform(motion);
  AnimationClip clip{ClipName(motion), performance.length, performance.looping};
  for (const Bone& bone : bones) clip.tracks.push_back({bone.name});

  Poses means(kSharedBoneCount);
  // Both ends are sampled, which makes 33 keys.
  for (int key = 0; key <= kKeysPerClip; ++key) {
    const float share = static_cast<float>(key) / kKeysPerClip;
    const Poses locals = performance.at(share);
    for (size_t i = 0; i < bones.size(); ++i)
      clip.tracks[i].rotation.push_back({share * clip.length, locals[i].rotation});
    clip.tracks[kRootBone].position.push_back({share * clip.length, locals[kRootBone].position});

    const Poses placed = Placed(bones, locals);
    for (int i = 0; i < kSharedBoneCount; ++i) {
      // A running mean: the first key has weight 1 and replaces the default pose, the second 1/2,
      // the third 1/3.
      means[i].position = Lerp(means[i].position, placed[i].position, 1.0f / (key + 1));
      means[i].rotation = Lerp(means[i].rotation, placed[i].rotation, 1.0f / (key + 1));
    }
  }
  for (AnimationTrack& track : clip.tracks) DropRepeats(track.rotation);
  for (int i = 0; i < kSharedBoneCount; ++i) {
    clip.tracks.push_back({AnchorName(i), {{0, means[i].position}}, {{0, means[i].rotation}}});
  }
  return clips_[motion] = std::make_shared<const AnimationClip>(std::move(clip));
}

}  // namespace content::animals
