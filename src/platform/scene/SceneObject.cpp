/*
 * Keeps the tree of objects consistent while callbacks run: who owns whom, who is active, and who
 * is about to go. Each object is owned by the list that `parent_` selects, its parent's children
 * or the scene's roots, so `Siblings` and `Detach` depend on that pointer being right. Activity is
 * passed down the whole tree before components are refreshed. Destruction only sets a flag and
 * queues the object; `RetireTree` says the farewells later.
 */
#include "platform/scene/SceneObject.h"

#include "platform/core/Guard.h"
#include "platform/scene/SceneGraph.h"
#include "platform/scene/Template.h"
#include "platform/time/DelayedCalls.h"

namespace {

/// An object's own calls, such as a timed destruction, die with it as its components' do.
void CancelCallsOfTree(const SceneObject& object) {
  DelayedCalls::Cancel(object);
  for (int child = 0; child < object.ChildCount(); ++child) CancelCallsOfTree(object.Child(child));
}

}  // namespace

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
  auto* object = new SceneObject(std::move(name));
  object->parent_ = parent;
  object->active_ = !parent || parent->active_;
  // `parent_` must be set by now, as it decides which list takes ownership.
  object->Siblings().emplace_back(object);
  BuildScope::HoldIfOpen(*object);
  return *object;
}

SceneObject& SceneObject::AddChild(std::string name, Vec3 localPosition) {
  SceneObject& child = Create(std::move(name), this);
  child.layer_ = layer_;
  // Written directly: a new object starts stale and has no listeners yet, so there is no move to
  // report.
  child.local_.position = localPosition;
  return child;
}

SceneObject::~SceneObject() = default;

void SceneObject::SetLayer(Layer layer) {
  if (std::exchange(layer_, layer) != layer) TellOfMove();
}

void SceneObject::SetLayerOfTree(Layer layer) {
  SetLayer(layer);
  for (const auto& child : children_) child->SetLayerOfTree(layer);
}

void SceneObject::SetActive(bool active) {
  activeSelf_ = active;
  UpdateActivity();
}

void SceneObject::Destroy() {
  // The flag lets a second call pass without effect, so an object is queued only once.
  if (!std::exchange(doomed_, true)) SceneGraph::Doom(*this);
}

void SceneObject::DestroyAfter(float seconds) {
  DelayedCalls::Add(*this, "Destroy", seconds, [this] { Destroy(); });
}

// Only the object given to `Destroy` carries the flag; descendants find out by asking upward.
bool SceneObject::IsDoomed() const { return doomed_ || (parent_ && parent_->IsDoomed()); }

// Unloading looks at this flag on roots alone.
void SceneObject::KeepAcrossLoads() { Root().kept_ = true; }

SceneObject& SceneObject::Root() { return parent_ ? parent_->Root() : *this; }

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
  if (parent == parent_) return;
  if (parent && parent->IsInside(*this)) throw std::logic_error("an object cannot be its own ancestor");
  // Besides saving the pose, this makes the object fresh, so that `MarkMoved` below does not
  // return early and the listeners hear of the move.
  const Pose world = WorldPose();
  // While the old parent still counts it among its fresh children.
  MarkMoved();
  auto self = Detach();
  // Only after `Detach`, which finds the old list through `parent_`. The object is stale here, so
  // the new parent's fresh count needs no change.
  parent_ = parent;
  Siblings().push_back(std::move(self));
  if (keep == Keep::WorldPose) {
    SetPosition(world.position);
    SetRotation(world.rotation);
    SetLocalScale(parent ? Pose{.scale = parent->WorldPose().scale}.Unapply(world.scale) : world.scale);
  }
  UpdateActivity();
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
    if (auto found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

bool SceneObject::Walk(Search search, const std::function<bool(SceneObject&)>& visit) {
  if (search == Search::ActiveOnly && !active_) return false;
  if (visit(*this)) return true;
  // By index, since a visit may add children and so reallocate the list.
  for (size_t i = 0; i < children_.size(); ++i) {
    if (children_[i]->Walk(search, visit)) return true;
  }
  return false;
}

void SceneObject::Notify(std::string_view callback, const std::function<void(Component&)>& call) {
  // The conditions are tested again before each component, so a callback that switches off or
  // destroys the object ends the round. The index stays valid if a callback adds components.
  for (size_t i = 0; i < components_.size() && active_ && !IsDoomed(); ++i) {
    Component& component = *components_[i];
    if (component.created_) Guard(&component, callback, [&] { call(component); });
  }
}

bool SceneObject::Send(std::string_view message, double value) {
  bool received = false;
  for (size_t i = 0; i < components_.size() && active_; ++i)
    received |= components_[i]->Receive(message, value);
  return received;
}

bool SceneObject::SendUpward(std::string_view message, double value) {
  bool received = false;
  // An inactive object receives nothing, but the climb goes on past it.
  for (SceneObject* object = this; object; object = object->parent_) received |= object->Send(message, value);
  return received;
}

bool SceneObject::Broadcast(std::string_view message, double value) {
  bool received = false;
  for (const auto& component : GetAllInChildren<Component>()) {
    // The list was made beforehand, and an earlier receiver may have switched this object off
    // since.
    if (component->Object().active_) received |= component->Receive(message, value);
  }
  return received;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components_.emplace_back(std::move(component));
  attached.object_ = this;
  // Before `Refresh`, so that a component added within an open scope is already held when it is
  // refreshed.
  BuildScope::HoldIfOpen(*this);
  attached.Refresh();
  return attached;
}

SceneObject::List& SceneObject::Siblings() { return parent_ ? parent_->children_ : SceneGraph::Roots(); }

// Takes the object out of its owner's list and hands over ownership; a caller that drops the
// result destroys it. `parent_` is left as it was.
std::unique_ptr<SceneObject> SceneObject::Detach() {
  // Its parent stops counting it.
  if (!std::exchange(stale_, true) && parent_) --parent_->freshChildren_;
  List& siblings = Siblings();
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
  auto self = std::move(*place);
  siblings.erase(place);
  return self;
}

void SceneObject::UpdateActivity() {
  const bool wasActive = active_;
  PassDownActivity();
  if (active_ != wasActive) RefreshTree();
}

void SceneObject::PassDownActivity() {
  const bool active = activeSelf_ && (!parent_ || parent_->active_);
  // An unchanged object ends the descent, because its children's state depends only on it and
  // their own switches.
  if (std::exchange(active_, active) == active) return;
  for (const auto& child : children_) child->PassDownActivity();
}

void SceneObject::RefreshTree() {
  // Listed first: the callbacks are free to rearrange the tree.
  std::vector<Component*> components;
  CollectComponents(Search::ActiveOnly, components);
  for (Component* component : components) component->Refresh();
}

void SceneObject::RetireTree() {
  activeSelf_ = false;
  PassDownActivity();
  std::vector<Component*> components;
  CollectComponents(Search::IncludeInactive, components);
  for (Component* component : components) component->Retire();
  // Last, so that calls which the farewells themselves scheduled on these objects are cancelled
  // too.
  CancelCallsOfTree(*this);
}

void SceneObject::CollectComponents(Search search, std::vector<Component*>& components) {
  for (const auto& component : components_) components.push_back(component.get());
  for (const auto& child : children_) {
    // Goes by the child's own switch, not `active_`: after a parent is switched off, this still
    // reaches the children that went inactive with it and need a refresh.
    if (child->activeSelf_ || search == Search::IncludeInactive) child->CollectComponents(search, components);
  }
}
