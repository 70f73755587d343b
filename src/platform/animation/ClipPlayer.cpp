#include "platform/animation/ClipPlayer.h"

#include "platform/animation/Armature.h"
#include "platform/rendering/Renderer.h"
#include "platform/rendering/Sight.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"

void ClipPlayer::RunAll() {
  const float seconds = Time::Delta();
  bool owing = false;
  Roster<ClipPlayer>::ForEach([&](ClipPlayer& player) {
    player.Advance(seconds);
    owing |= player.owed_ != nullptr;
  });
  if (!owing) return;
  // Only now: a clip may have moved a camera.
  const Sight sight;
  Roster<ClipPlayer>::ForEach([&](ClipPlayer& player) {
    if (player.owed_ && std::ranges::any_of(player.shows, [&](const Ref<Renderer>& renderer) {
          return renderer && sight.Sees(*renderer);
        })) {
      player.CatchUp();
    }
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
  if (const auto owed = std::move(owed_)) Show(*owed, targets_, owedTime_, 1);
}

std::vector<ClipPlayer::Target> ClipPlayer::FindTargets(const AnimationClip& clip) const {
  // Bones first: a bone's stand-in bears its name, but moves only with the bone.
  const auto armatures = Object().GetAllInChildren<Armature>(Search::IncludeInactive);
  const auto bone = [&](std::string_view name) -> Target {
    for (const auto& armature : armatures) {
      if (const int found = armature->Find(name); found >= 0) return {nullptr, armature, found};
    }
    return {};
  };
  std::vector<Target> targets;
  targets.reserve(clip.tracks.size());
  for (const AnimationTrack& track : clip.tracks) {
    if (track.target.empty()) {
      targets.push_back({Object()});
    } else if (Target found = bone(track.target); found.armature) {
      targets.push_back(std::move(found));
    } else {
      targets.push_back({Object().FindDescendant(track.target)});
    }
  }
  return targets;
}

void ClipPlayer::Show(const AnimationClip& clip, const std::vector<Target>& targets, float time,
                      float weight) {
  const auto blend = [&](const AnimationTrack& track, const Pose& present) {
    const Pose pose = track.Sample(time, present);
    if (weight >= 1) return pose;
    return Pose{Lerp(present.position, pose.position, weight), Lerp(present.rotation, pose.rotation, weight),
                Lerp(present.scale, pose.scale, weight)};
  };
  std::vector<std::pair<Ref<SceneObject>, bool>> switches;
  Armature* posed = nullptr;
  for (size_t i = 0; i < clip.tracks.size(); ++i) {
    const AnimationTrack& track = clip.tracks[i];
    const Target& target = targets[i];
    if (Armature* armature = target.armature.Get()) {
      armature->SetLocalPose(target.bone, blend(track, armature->LocalPose(target.bone)));
      // A figure has one armature; should a clip move two, the first is settled now.
      if (posed && posed != armature) posed->Settle();
      posed = armature;
      continue;
    }
    SceneObject* object = target.object.Get();
    if (!object) continue;
    object->SetLocalPose(blend(track, object->LocalPose()));
    if (!track.active.empty() && track.IsActiveAt(time) != object->IsActiveSelf()) {
      switches.emplace_back(object, !object->IsActiveSelf());
    }
  }
  if (posed) posed->Settle();
  // Switching an object runs its components, which may well change the clip: so that comes last.
  for (const auto& [object, active] : switches) {
    if (object) object->SetActive(active);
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
    Show(*clip, targets_, time, weight);
    return;
  }
  if (owed_ != clip) owed_ = clip;
  owedTime_ = time;
}
