/*
 * Holds the root objects and a queue of doomed ones, and frees objects in a fixed sequence.
 * Dooming only queues; `DestroyDoomed` later retires a batch and then detaches it, which frees
 * each object with its subtree. Unloading a scene dooms its roots and runs the same steps at once.
 */
#include "platform/scene/SceneGraph.h"

#include <fmt/core.h>

#include "platform/core/ClassWide.h"

namespace {
ClassWide<std::vector<std::unique_ptr<SceneObject>>> roots;
ClassWide<std::vector<Ref<SceneObject>>> doomed;
}  // namespace

SceneObject::List& SceneGraph::Roots() { return *roots; }

void SceneGraph::Doom(SceneObject& object) { doomed->push_back(object); }

void SceneGraph::DestroyDoomed() {
  // Farewells may doom more objects.
  while (!doomed->empty()) {
    const auto batch = std::exchange(*doomed, {});
    // All say their farewells before any is freed, so each can still reach the others.
    for (const auto& object : batch) {
      if (object) object->RetireTree();
    }
    // Dropping the pointer that `Detach` returns frees the object and its children, so a later
    // entry of the batch may be empty by now.
    for (const auto& object : batch) {
      if (object) object->Detach();
    }
  }
}

std::optional<std::string> SceneGraph::FindBrokenLink() {
  for (const auto& root : *roots) {
    if (root->parent_) return "the root " + root->name_ + " has a parent";
    if (auto broken = FindBrokenLink(*root)) return broken;
  }
  return std::nullopt;
}

std::optional<std::string> SceneGraph::FindBrokenLink(const SceneObject& parent) {
  uint32_t fresh = 0;
  for (const auto& child : parent.children_) {
    if (child->parent_ != &parent)
      return child->name_ + ", a child of " + parent.name_ + ", names another parent";
    if (!child->stale_) ++fresh;
    if (auto broken = FindBrokenLink(*child)) return broken;
  }
  // With three children of which one is stale, `fresh` is 2 and the stored count must be too.
  if (fresh != parent.freshChildren_) {
    return fmt::format("{} counts {} fresh children, but {} are", parent.name_, parent.freshChildren_, fresh);
  }
  return std::nullopt;
}

#ifdef KORVEL_CHECKS
void SceneGraph::MiscountFreshChildren(SceneObject& parent, int by) { parent.freshChildren_ += by; }
#endif

void SceneGraph::UnloadScene() { DestroyRoots(false); }

// Farewells may create new roots, hence the repetition.
void SceneGraph::DestroyEverything() {
  while (!roots->empty()) DestroyRoots(true);
}

void SceneGraph::DestroyRoots(bool keptOnesToo) {
  for (const auto& root : *roots) {
    // Only queues the root, so the list stays unchanged during this loop.
    if (keptOnesToo || !root->kept_) root->Destroy();
  }
  DestroyDoomed();
}
