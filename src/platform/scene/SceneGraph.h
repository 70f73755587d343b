// The owner of all objects: it keeps the roots and carries out their destruction.
#pragma once

#include <functional>
#include <optional>
#include <string>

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
  /// What is wrong with the tree, if anything: a child that names another parent, or a parent whose count
  /// of children with fresh world poses is off. A build with checks on asks at the end of every frame.
  static std::optional<std::string> FindBrokenLink();
#ifdef KORVEL_CHECKS
  /// Puts `parent`'s count of fresh children off by `by`, as a slip in the bookkeeping would: for the test
  /// that the recount catches one. Only a build with checks has it.
  static void MiscountFreshChildren(SceneObject& parent, int by);
#endif

 private:
  static void DestroyRoots(bool keptOnesToo);
  static std::optional<std::string> FindBrokenLink(const SceneObject& parent);
};
