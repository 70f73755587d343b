// One run of the engine, and the order of its frame.
//
// Only one exists at a time. Whoever owns it installs the back ends, registers the scenes, and calls
// `Frame` with the time that has passed: the engine reads no clock of its own.
#pragma once

#include "platform/application/Application.h"

class Engine {
 public:
  explicit Engine(AppSettings settings);
  /// Quits the game, saves, and drops all class-wide state and back ends.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  void Frame(float realSeconds);

 private:
  void RunFixedSteps();
  void RunGameFrame();
  void Present();
};
