// The bones of a skinned figure, kept together on the object that the skin hangs from.
//
// A clip that poses them writes one short, dense list of poses, not a few dozen objects spread over the
// heap, and only what draws the skin works out where each bone stands. A bone that carries a part of its
// own (antlers on the head, a camera's hold on the spine) gets a stand-in object, which the armature moves
// with the bone; the others are not objects at all.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"

class Armature final : public Component {
 public:
  struct Bone {
    std::string name;
    /// An earlier bone; -1 for one that hangs from the armature's object itself.
    int parent;
    /// In its parent's frame.
    Pose rest;
  };

  explicit Armature(const std::vector<Bone>& bones);

  int BoneCount() const { return static_cast<int>(locals_.size()); }
  /// -1 for a name that is not one of its bones.
  int Find(std::string_view name) const;
  const std::string& NameOf(int bone) const { return names_.at(bone); }

  /// In the frame of the bone's parent.
  const Pose& LocalPose(int bone) const { return locals_[bone]; }
  const std::vector<Pose>& LocalPoses() const { return locals_; }
  /// Stand-ins follow at the next `Settle`.
  void SetLocalPose(int bone, const Pose& pose) {
    locals_[bone] = pose;
    stale_ = unsettled_ = true;
  }
  /// In the frame of the armature's object.
  const Pose& PoseInFigure(int bone) const;
  Pose WorldPose(int bone) const;

  /// An object that stands where the bone does, for a part to ride on. It hangs from the stand-ins of the
  /// bone's ancestors, which come with it, and it is named after the bone; it has no children of its own
  /// until somebody adds them.
  SceneObject& StandIn(int bone);
  /// Moves the stand-ins to their bones' poses.
  void Settle();

 private:
  std::vector<Pose> locals_;
  std::vector<int> parents_;
  mutable std::vector<Pose> inFigure_;
  mutable bool stale_ = true;
  bool unsettled_ = false;
  std::vector<std::string> names_;
  /// The bones that have stand-ins, each with its own.
  std::vector<std::pair<int, Ref<SceneObject>>> standIns_;
};
