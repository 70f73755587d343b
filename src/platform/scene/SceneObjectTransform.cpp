// World poses are worked out when somebody asks, so the bones of an animal that nobody looks at cost only
// their animation.
#include <algorithm>

#include "platform/scene/SceneObject.h"

void SceneObject::SetLocalPose(const Pose& pose) {
  local_ = pose;
  MarkMoved();
}

void SceneObject::SetLocalPosition(Vec3 position) {
  local_.position = position;
  MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
  local_.rotation = rotation;
  MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
  local_.scale = scale;
  MarkMoved();
}

void SceneObject::SetAnchorPoint(Vec3 point) {
  if (std::exchange(anchorPoint_, point) != point) MarkMoved();
}

void SceneObject::SetPosition(Vec3 position) {
  SetLocalPosition((parent_ ? parent_->WorldPose().Unapply(position) : position) - anchorPoint_);
}

void SceneObject::SetRotation(Quat rotation) {
  SetLocalRotation(parent_ ? glm::normalize(glm::conjugate(parent_->Rotation()) * rotation) : rotation);
}

void SceneObject::Rotate(Vec3 localAxis, float degrees) {
  SetLocalRotation(glm::normalize(local_.rotation * AngleAxis(degrees, localAxis)));
}

void SceneObject::MarkMoved() {
  // Below a stale object everything is stale already, and what reports moves has been told.
  if (std::exchange(stale_, true)) return;
  if (parent_) --parent_->freshChildren_;
  TellOfMove();
  // Only the children that have worked out their poses since need to be marked, and only so many are looked
  // at: that keeps a moving animal from reading every part of itself.
  for (const auto& child : children_) {
    if (freshChildren_ == 0) return;
    child->MarkMoved();
  }
}

void SceneObject::ReportMoves(Component& listener) {
  // Components leave only with their object, so the list never names one that is gone.
  if (std::ranges::find(listeners_, &listener) == listeners_.end()) listeners_.push_back(&listener);
}

void SceneObject::TellOfMove() {
  for (Component* listener : listeners_) listener->OnMoved();
}

void SceneObject::UpdateWorldPose() const {
  world_ = local_;
  world_.position += anchorPoint_;
  if (parent_) {
    world_ = parent_->WorldPose() * world_;
    ++parent_->freshChildren_;
  }
  stale_ = false;
  ++poseVersion_;
}
