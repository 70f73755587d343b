/*
 * Makes objects from templates and holds back new ones while a `BuildScope` is open. All scopes
 * share one count, so nested ones end quietly and the last to close refreshes what was held.
 */
#include "platform/scene/Template.h"

#include "platform/core/ClassWide.h"

namespace {

struct Building {
  int openScopes = 0;
  std::vector<SceneObject*> held;
};

ClassWide<Building> building;

SceneObject& Furnish(const Template& source, SceneObject* parent,
                     const std::function<void(SceneObject&)>& place) {
  if (!source) throw std::logic_error("an empty template was instantiated");
  // Outlives `place`, so the pose is set before the object can be refreshed.
  const BuildScope scope;
  SceneObject& root = SceneObject::Create(source.name, parent);
  source.build(root);
  place(root);
  return root;
}

}  // namespace

BuildScope::BuildScope() { ++building->openScopes; }

BuildScope::~BuildScope() {
  if (--building->openScopes > 0) return;
  // Emptied first, so that scopes opened during the refreshes below start with a fresh list.
  const auto held = std::exchange(building->held, {});
  std::vector<SceneObject*> tops;
  for (SceneObject* object : held) {
    // Needs the flags still set, so they are cleared only afterwards. If a parent and its child
    // are both held, only the parent is a top.
    if (!object->parent_ || !object->parent_->held_) tops.push_back(object);
  }
  for (SceneObject* object : held) object->held_ = false;
  for (SceneObject* top : tops) top->RefreshTree();
}

void BuildScope::HoldIfOpen(SceneObject& object) {
  if (building->openScopes > 0 && !std::exchange(object.held_, true)) building->held.push_back(&object);
}

SceneObject& Instantiate(const Template& source, SceneObject* parent) {
  return Furnish(source, parent, [](SceneObject&) {});
}

SceneObject& Instantiate(const Template& source, Vec3 position) {
  return Furnish(source, nullptr, [&](SceneObject& root) { root.SetPosition(position); });
}

SceneObject& Instantiate(const Template& source, Vec3 position, Quat rotation, SceneObject* parent) {
  return Furnish(source, parent, [&](SceneObject& root) {
    root.SetPosition(position);
    root.SetRotation(rotation);
  });
}
