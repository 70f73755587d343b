// The owner of all objects: it keeps the roots and carries out their destruction.
#pragma once

#include <functional>

#include "platform/scene/SceneObject.h"

class SceneGraph {
 public:
  static SceneObject::List& Roots();

  /// Remembers an object that is to go at the end of the frame.
  static void Doom(SceneObject& object);
  static void DestroyDoomed();
  /// Destroys, at once, every root that is not kept across loads.
  static void UnloadScene();
  static void DestroyEverything();

 private:
  static void DestroyRoots(bool keptOnesToo);
};
