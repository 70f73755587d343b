#include "platform/scene/SceneGraph.h"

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
    for (const auto& object : batch) {
      if (object) object->Detach();
    }
  }
}

void SceneGraph::UnloadScene() { DestroyRoots(false); }

void SceneGraph::DestroyEverything() {
  while (!roots->empty()) DestroyRoots(true);
}

void SceneGraph::DestroyRoots(bool keptOnesToo) {
  for (const auto& root : *roots) {
    if (keptOnesToo || !root->kept_) root->Destroy();
  }
  DestroyDoomed();
}
