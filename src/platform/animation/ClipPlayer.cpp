#include "platform/animation/ClipPlayer.h"

#include <algorithm>
#include <optional>

#include "platform/animation/Armature.h"
#include "platform/rendering/Renderer.h"
#include "platform/rendering/Sight.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"

namespace {

/// How often a pose is shown while the mesh takes up less than this much of the picture's height in every
/// camera that sees it: on a few dozen pixels, a walk at 30 or 15 poses a second looks like one at 60.
struct Rate {
  float share;
  int frames;
};
constexpr Rate kRates[] = {{0.015f, 4}, {0.04f, 2}};

/// How many frames a pose may wait, seen at `share` of the picture's height.
int FramesAPose(float share) {
  for (const Rate& rate : kRates) {
    if (share < rate.share) return rate.frames;
  }
  return 1;
}

}  // namespace

void ClipPlayer::RunAll() {
  const float seconds = Time::Delta();
  bool owing = false;
  Roster<ClipPlayer>::ForEach([&](ClipPlayer& player) {
    player.Advance(seconds);
    if (!player.owed_) return;
    owing = true;
    ++player.framesOwed_;
  });
  if (!owing) return;
  // Only now: a clip may have moved a camera.
  const Sight sight;
  Roster<ClipPlayer>::ForEach([&](ClipPlayer& player) {
    if (!player.owed_) return;
    std::optional<float> share;
    for (const Ref<Renderer>& renderer : player.shows) {
      if (const auto seen = renderer ? sight.Share(*renderer) : std::nullopt)
        share = std::max(share.value_or(0), *seen);
    }
    // One that comes into view has waited long enough, so it is posed before it is drawn.
    if (share && player.framesOwed_ >= FramesAPose(*share)) player.CatchUp();
  });
}

void ClipPlayer::OnEnable() { seat_.Take(*this); }

void ClipPlayer::OnDisable() {
  seat_.Leave();
  End();
}

void ClipPlayer::Begin(std::shared_ptr<const AnimationClip> clip, float fade) {
  // The fade starts from the pose the objects would have had.
  CatchUp();
  clip_ = std::move(clip);
  if (!clip_) return;
  targets_ = FindTargets(*clip_);
  time_ = 0;
  fadeLeft_ = fade;
  fresh_ = true;
  switches_ =
      std::ranges::any_of(clip_->tracks, [](const AnimationTrack& track) { return !track.active.empty(); });
}

void ClipPlayer::End() {
  CatchUp();
  clip_.reset();
}

void ClipPlayer::CatchUp() {
  framesOwed_ = 0;
  if (const auto owed = std::move(owed_)) Show(*owed, targets_, owedTime_, 1);
}

ClipPlayer::Targets ClipPlayer::FindTargets(const AnimationClip& clip) const {
  Targets targets{Object().GetInChildren<Armature>(Search::IncludeInactive)};
  targets.bones.reserve(clip.tracks.size());
  for (const AnimationTrack& track : clip.tracks) {
    // Bones first: a bone's stand-in bears its name, but moves only with the bone.
    const int bone = track.target.empty() || !targets.armature ? -1 : targets.armature->Find(track.target);
    targets.bones.push_back(static_cast<int16_t>(bone));
    if (bone >= 0) continue;
    targets.objects.push_back(track.target.empty() ? Ref<SceneObject>(Object())
                                                   : Object().FindDescendant(track.target));
  }
  return targets;
}

void ClipPlayer::Show(const AnimationClip& clip, const Targets& targets, float time, float weight) {
  const auto blend = [&](const AnimationTrack& track, const Pose& present) {
    const Pose pose = track.Sample(time, present);
    if (weight >= 1) return pose;
    return Pose{Lerp(present.position, pose.position, weight), Lerp(present.rotation, pose.rotation, weight),
                Lerp(present.scale, pose.scale, weight)};
  };
  Armature* armature = targets.armature.Get();
  std::vector<std::pair<Ref<SceneObject>, bool>> switches;
  auto object = targets.objects.begin();
  for (size_t i = 0; i < clip.tracks.size(); ++i) {
    const AnimationTrack& track = clip.tracks[i];
    if (const int bone = targets.bones[i]; bone >= 0) {
      if (armature) armature->SetLocalPose(bone, blend(track, armature->LocalPose(bone)));
      continue;
    }
    SceneObject* target = (object++)->Get();
    if (!target) continue;
    target->SetLocalPose(blend(track, target->LocalPose()));
    if (!track.active.empty() && track.IsActiveAt(time) != target->IsActiveSelf()) {
      switches.emplace_back(target, !target->IsActiveSelf());
    }
  }
  if (armature) armature->Settle();
  // Switching an object runs its components, which may well change the clip: so that comes last.
  for (const auto& [target, active] : switches) {
    if (target) target->SetActive(active);
  }
}

void ClipPlayer::Advance(float seconds) {
  const float speed = Steer();
  if (!clip_) return;

  // Closing an equal share of what is left each frame makes a fade that needs no record of where it began,
  // so it can cut into another fade without a jump.
  const float weight = fadeLeft_ > seconds ? seconds / fadeLeft_ : 1;
  fadeLeft_ = std::max(0.0f, fadeLeft_ - seconds);
  time_ += seconds * speed;

  if (time_ < clip_->length) {
    ShowWhenSeen(clip_, time_, weight);
  } else if (clip_->looping && clip_->length > 0) {
    time_ = std::fmod(time_, clip_->length);
    ShowWhenSeen(clip_, time_, weight);
  } else {
    const std::shared_ptr<const AnimationClip> finished = std::move(clip_);
    ShowWhenSeen(finished, finished->length, 1);
  }
}

void ClipPlayer::ShowWhenSeen(const std::shared_ptr<const AnimationClip>& clip, float time, float weight) {
  // A fade blends with the pose of the frame before, so it has to be shown frame by frame.
  const bool now = shows.empty() || weight < 1 || fresh_ || switches_;
  fresh_ = false;
  if (now) {
    owed_.reset();
    framesOwed_ = 0;
    Show(*clip, targets_, time, weight);
    return;
  }
  if (owed_ != clip) owed_ = clip;
  owedTime_ = time;
}
