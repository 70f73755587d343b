/*
 * Owns the engine of a test and drives it frame by frame. The constructor prepares `settings` and
 * the log sink, `SetUp` starts the engine, and the other methods need it running.
 */
#include "tests/support/EngineTest.h"

#include <algorithm>
#include <cmath>

#include "app/Backends.h"
#include "platform/core/Strings.h"

EngineTest::EngineTest() : now(*ParseDateTime("2026-03-14 12:00:00")) {
  settings.dataFolder = folder.Path();
  // Reads `now` at each call, so a test can turn the clock while the engine runs.
  settings.calendar = [this] { return now; };
  Log::SetSink([this](Severity severity, std::string_view line) {
    log.emplace_back(line);
    if (severity == Severity::Fault) faults_.emplace_back(line);
  });
}

EngineTest::~EngineTest() {
  // The engine stops while the sink still listens, so faults during shutdown count too. The sink
  // holds `this` and must go before the fixture does.
  Stop();
  Log::SetSink({});
  for (const std::string& fault : faults_) ADD_FAILURE() << "engine fault: " << fault;
}

void EngineTest::SetUp() { Restart(); }

void EngineTest::Restart() {
  // `emplace` destroys the old engine before it builds the new one, so two never overlap.
  engine_.emplace(settings);
  InstallHeadlessBackends();
  OnStart();
}

void EngineTest::Stop() { engine_.reset(); }

void EngineTest::Frames(int count) {
  for (int i = 0; i < count; ++i) engine_->Frame(frameSeconds);
}

void EngineTest::Run(float seconds) { Frames(std::lround(seconds / frameSeconds)); }

bool EngineTest::RunUntil(const std::function<bool()>& done, float limit) {
  // `done` is asked before each frame and once after the last: 30 seconds at 1/60 allow 1800
  // frames.
  for (long left = std::lround(limit / frameSeconds); !done(); --left) {
    if (left == 0) return false;
    Frames();
  }
  return true;
}

SceneObject& EngineTest::Build(std::string name, const std::function<void(SceneObject&)>& furnish) {
  return Instantiate({std::move(name), furnish});
}

int EngineTest::Logged(std::string_view piece) const {
  return std::ranges::count_if(log, [piece](const std::string& line) { return Contains(line, piece); });
}

std::vector<std::string> EngineTest::TakeFaults() { return std::exchange(faults_, {}); }
