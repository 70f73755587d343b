// The shared fixture: the real engine on the windowless back ends, with a clock that the test turns.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/application/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Template.h"
#include "tools/common/TemporaryFolder.h"

/// Starts an engine with an empty scene and a fresh data folder. The test fails on any engine fault that
/// it has not taken with `TakeFaults`.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;
  void SetUp() override;

  /// Runs at every start of the engine, after the back ends are installed: the place to register scenes.
  virtual void OnStart() {}
  /// Quits and starts again on the same data folder, with `settings` as they are now.
  void Restart();
  void Stop();

  void Frames(int count = 1);
  /// Runs frames for this much real time.
  void Run(float seconds);
  /// Runs frames until `done`; false if it takes longer than `limit` seconds of real time.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& done, float limit = 30);

  /// A new root object whose components are created once `furnish` has returned.
  static SceneObject& Build(std::string name, const std::function<void(SceneObject&)>& furnish);

  /// How many log lines so far contain `piece`.
  int Logged(std::string_view piece) const;
  /// The faults so far, which then no longer fail the test.
  std::vector<std::string> TakeFaults();

  TemporaryFolder folder;
  AppSettings settings;
  float frameSeconds = 1.0f / 60;
  /// What the calendar says.
  DateTime now;
  std::vector<std::string> log;

 private:
  std::optional<Engine> engine_;
  std::vector<std::string> faults_;
};
