#include "platform/animation/Armature.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/scene/SceneObject.h"

Armature::Armature(const std::vector<Bone>& bones) {
  for (const Bone& bone : bones) {
    // The size so far is this bone's own index: bone 3 may hang from 0, 1, 2 or, with -1, from the
    // object.
    if (bone.parent >= static_cast<int>(locals_.size()) || bone.parent < -1) {
      throw std::invalid_argument("a bone of an armature must hang from an earlier one: " + bone.name);
    }
    locals_.push_back(bone.rest);
    parents_.push_back(bone.parent);
    names_.push_back(bone.name);
  }
  inFigure_.resize(locals_.size());
}

int Armature::Find(std::string_view name) const {
  const auto found = std::ranges::find(names_, name);
  return found == names_.end() ? -1 : static_cast<int>(found - names_.begin());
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
  if (bone < 0 || bone >= BoneCount())
    throw std::out_of_range("an armature has no bone " + std::to_string(bone));
  for (const auto& [carried, standIn] : standIns_) {
    if (carried == bone && standIn) return *standIn;
  }
  // The recursion ends at a bone without a parent. It stays outside the loop above because it can
  // add to `standIns_`.
  SceneObject& parent = parents_[bone] < 0 ? Object() : StandIn(parents_[bone]);
  SceneObject& standIn = parent.AddChild(names_[bone]);
  // Takes the present pose at once, as `Settle` does nothing until a bone changes.
  standIn.SetLocalPose(locals_[bone]);
  standIns_.emplace_back(bone, standIn);
  return standIn;
}

void Armature::Settle() {
  if (!std::exchange(unsettled_, false)) return;
  for (const auto& [bone, standIn] : standIns_) {
    if (SceneObject* object = standIn.Get()) object->SetLocalPose(locals_[bone]);
  }
}
