// A component that notes its life in a shared diary, and does whatever a test gives it to do.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"

class Probe : public Component {
 public:
  using Diary = std::vector<std::string>;

  // The diary is not owned and must outlive the probe, which still writes to it in `OnDestroy`.
  // With null, notes are dropped but the hooks still run.
  explicit Probe(Diary* diary = nullptr) : diary_(diary) {}

  std::function<void()> onCreate;
  std::function<void()> onFrame;
  std::function<void()> onPhysicsStep;
  float damage = 0;

  void Note(const std::string& what) {
    // A probe on "Box" writes "Box enable".
    if (diary_) diary_->push_back(Object().Name() + " " + what);
  }

 protected:
  void OnCreate() override {
    Listen("Damage", &Probe::Damage);
    Do("create", onCreate);
  }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFrame() override { Do("frame", onFrame); }
  // Runs the hook without a note, so physics steps never show in the diary.
  void OnPhysicsStep() override {
    if (onPhysicsStep) onPhysicsStep();
  }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

 private:
  void Damage(float amount) { damage += amount; }
  void Do(const std::string& what, const std::function<void()>& action) {
    // Noted first, so whatever the action causes is listed after it.
    Note(what);
    if (action) action();
  }

  Diary* diary_;
};
