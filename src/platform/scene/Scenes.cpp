/*
 * Keeps scene builders by name and a queue of load requests. `Load` and `LoadAsync` only add to
 * that queue; `RunDueLoad` counts down the front request and, at zero, unloads the old scene and
 * runs the new builder. The searches go through `Walk` over the current roots, so they see what is
 * loaded now, not a scene still queued.
 */
#include "platform/scene/Scenes.h"

#include <deque>
#include <map>

#include "platform/core/ClassWide.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneGraph.h"
#include "platform/scene/Template.h"
#include "platform/time/Time.h"

namespace Scenes {
namespace {

/// Enough for a loading screen to reach the display before the frame that builds the scene.
constexpr int kAsyncFrames = 3;

struct Request {
  std::shared_ptr<SceneLoad> load;
  int framesLeft;
};

struct State {
  std::map<std::string, std::function<void()>, std::less<>> builders;
  std::deque<Request> requests;
  int requested = 0;
  std::string activeName;
};

ClassWide<State> state;

std::shared_ptr<SceneLoad> Ask(std::string_view name, int frames) {
  auto load = std::make_shared<SceneLoad>();
  load->sceneName = name;
  if (!state->builders.contains(name)) {
    Log::Error("There is no scene named \"{}\".", name);
    // Already done, so a caller polling `done` does not wait forever; `progress` stays 0.
    load->done = true;
    return load;
  }
  ++state->requested;
  state->requests.push_back({load, frames});
  return load;
}

void Replace(SceneLoad& load) {
  SceneGraph::UnloadScene();
  state->activeName = load.sceneName;
  Time::MarkSceneLoad();
  Guard(nullptr, "building the scene " + load.sceneName, [&] {
    // Ends with this lambda, so the held objects are refreshed before `done` is set and
    // `completed` is raised.
    const BuildScope scope;
    state->builders.at(load.sceneName)();
  });
  load.progress = 1;
  load.done = true;
  load.completed.Raise(load);
}

}  // namespace

void Register(std::string name, std::function<void()> build) {
  // A repeated name replaces its builder, and a queued load uses whichever is registered when it
  // runs.
  state->builders[std::move(name)] = std::move(build);
}

std::vector<std::string> RegisteredNames() {
  std::vector<std::string> names;
  for (const auto& [name, build] : state->builders) names.push_back(name);
  return names;
}

void Load(std::string_view name) { Ask(name, 1); }
std::shared_ptr<SceneLoad> LoadAsync(std::string_view name) { return Ask(name, kAsyncFrames); }
int LoadsRequested() { return state->requested; }
const std::string& ActiveName() { return state->activeName; }

void RunDueLoad() {
  if (state->requests.empty()) return;
  Request& next = state->requests.front();
  if (--next.framesLeft > 0) {
    // With 3 frames the first call gives 1 - 2/3 = 1/3, the second 2/3, and the third builds. A
    // plain `Load` starts at 1 and builds on its first turn.
    next.load->progress = 1 - static_cast<float>(next.framesLeft) / kAsyncFrames;
    return;
  }
  // The copy keeps the load alive, since the pop destroys the request that `next` refers to.
  const auto load = next.load;
  state->requests.pop_front();
  Replace(*load);
}

void Walk(Search search, const std::function<bool(SceneObject&)>& visit) {
  const auto& roots = SceneGraph::Roots();
  for (size_t i = 0; i < roots.size(); ++i) {
    if (roots[i]->Walk(search, visit)) return;
  }
}

Ref<SceneObject> FindByName(std::string_view name, Search search) {
  Ref<SceneObject> found;
  // The assignment happens only on a match, and its truth ends the walk there.
  Walk(search, [&](SceneObject& object) { return object.Name() == name && (found = object); });
  return found;
}

Ref<SceneObject> FindByTag(std::string_view tag) {
  const auto tagged = FindAllByTag(tag);
  return tagged.empty() ? nullptr : tagged.front();
}

std::vector<Ref<SceneObject>> FindAllByTag(std::string_view tag) {
  std::vector<Ref<SceneObject>> found;
  Walk(Search::ActiveOnly, [&](SceneObject& object) {
    if (object.Tag() == tag) found.push_back(object);
    return false;
  });
  return found;
}

}  // namespace Scenes
