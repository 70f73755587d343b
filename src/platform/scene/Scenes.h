// Loading scenes by name, and searching what is loaded.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/SceneObject.h"

/// A scene load under way.
struct SceneLoad {
  std::string sceneName;
  /// 0 to 1.
  float progress = 0;
  bool done = false;
  /// Raised once the new scene is active and its components are created. Never for an unknown name.
  Event<SceneLoad&> completed;
};

namespace Scenes {

/// `build` creates the scene's objects; it runs inside a `BuildScope` at every load.
void Register(std::string name, std::function<void()> build);
std::vector<std::string> RegisteredNames();

/// Replaces everything but the kept objects at the start of the next frame. An unknown name is logged and
/// the current scene stays. Loads happen in the order they were asked for.
void Load(std::string_view name);
/// The same a few frames later, so that a loading screen is drawn first.
std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);
/// How many loads have been asked for in this run: tells a long wait that the player has moved on.
int LoadsRequested();
const std::string& ActiveName();

/// Visits the loaded objects depth first until `visit` returns true.
void Walk(Search search, const std::function<bool(SceneObject&)>& visit);

template <class T>
Ref<T> FindFirst(Search search = Search::ActiveOnly) {
  Ref<T> found;
  Walk(search, [&](SceneObject& object) { return static_cast<bool>(found = object.Get<T>()); });
  return found;
}

template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
  std::vector<Ref<T>> found;
  Walk(search, [&](SceneObject& object) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
      if (auto* match = dynamic_cast<T*>(&object.ComponentAt(i))) found.push_back(match);
    }
    return false;
  });
  return found;
}

Ref<SceneObject> FindByName(std::string_view name, Search search = Search::ActiveOnly);
Ref<SceneObject> FindByTag(std::string_view tag);
std::vector<Ref<SceneObject>> FindAllByTag(std::string_view tag);

/// For the engine.
void RunDueLoad();

}  // namespace Scenes
