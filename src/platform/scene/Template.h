// Recipes for objects that are made while the game runs: an animal, a bullet, a spent case.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/SceneObject.h"

/// While one of these lives, new components wait. When the outermost ends they are created and enabled
/// in depth-first order, each finding the others built and wired. Scene loads and `Instantiate` open one.
class BuildScope {
 public:
  BuildScope();
  ~BuildScope();
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;

 private:
  friend SceneObject;
  static void HoldIfOpen(SceneObject& object);
};

/// A name and a function that furnishes a fresh object. An empty template tests false.
struct Template {
  std::string name;
  std::function<void(SceneObject& root)> build;

  explicit operator bool() const { return static_cast<bool>(build); }
};

// Each throws for an empty template. The copy is in place before its components are created.

/// With the template's own pose, relative to `parent` when there is one.
SceneObject& Instantiate(const Template& source, SceneObject* parent = nullptr);
/// With the template's own rotation.
SceneObject& Instantiate(const Template& source, Vec3 position);
SceneObject& Instantiate(const Template& source, Vec3 position, Quat rotation, SceneObject* parent = nullptr);
