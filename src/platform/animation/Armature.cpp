#include "platform/animation/Armature.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/SceneObject.h"

Armature::Armature(const std::vector<Bone>& bones) {
  for (const Bone& bone : bones) {
    if (bone.parent >= static_cast<int>(locals_.size()) || bone.parent < -1) {
      throw std::invalid_argument("a bone of an armature must hang from an earlier one: " + bone.name);
    }
    locals_.push_back(bone.rest);
    parents_.push_back(bone.parent);
    names_.push_back(bone.name);
  }
  inFigure_.resize(locals_.size());
  standIns_.resize(locals_.size());
}

int Armature::Find(std::string_view name) const {
  const auto found = std::ranges::find(names_, name);
  return found == names_.end() ? -1 : static_cast<int>(found - names_.begin());
}

void Armature::SetLocalPose(int bone, const Pose& pose) {
  locals_[bone] = pose;
  stale_ = true;
  unsettled_ |= standIns_[bone] != nullptr;
}

const Pose& Armature::PoseInFigure(int bone) const {
  if (stale_) {
    // Parents come before their children, so one pass in order places them all.
    for (size_t i = 0; i < locals_.size(); ++i) {
      inFigure_[i] = parents_[i] < 0 ? locals_[i] : inFigure_[parents_[i]] * locals_[i];
    }
    stale_ = false;
  }
  return inFigure_[bone];
}

Pose Armature::WorldPose(int bone) const { return Object().WorldPose() * PoseInFigure(bone); }

SceneObject& Armature::StandIn(int bone) {
  if (!standIns_.at(bone)) {
    SceneObject& parent = parents_[bone] < 0 ? Object() : StandIn(parents_[bone]);
    SceneObject& standIn = parent.AddChild(names_[bone]);
    standIn.SetLocalPose(locals_[bone]);
    standIns_[bone] = standIn;
  }
  return *standIns_[bone];
}

void Armature::Settle() {
  if (!std::exchange(unsettled_, false)) return;
  for (size_t bone = 0; bone < standIns_.size(); ++bone) {
    if (SceneObject* standIn = standIns_[bone].Get()) standIn->SetLocalPose(locals_[bone]);
  }
}
