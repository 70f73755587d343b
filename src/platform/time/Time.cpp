#include "platform/time/Time.h"

#include <algorithm>

#include "platform/core/ClassWide.h"

namespace Time {
namespace {

constexpr float kShortestFixedStep = 1e-6f;
/// Twice what the longest frame needs. Only a time scale raised without its fixed step gets this far.
constexpr int kMostStepsPerFrame = 10;

struct Clocks {
  float scale = 1;
  float fixedStep = kNormalFixedStep;
  float delta = 0;
  float unscaledDelta = 0;
  double now = 0;
  double real = 0;
  double sceneLoadedAt = 0;
  /// The time that physics has yet to cover, counted in steps so that it shrinks with the step.
  double stepsWaiting = 0;
  uint64_t frame = 0;
};

ClassWide<Clocks> clocks;

}  // namespace

float Delta() { return clocks->delta; }
float UnscaledDelta() { return clocks->unscaledDelta; }
double Now() { return clocks->now; }
double Real() { return clocks->real; }
double SinceSceneLoad() { return clocks->now - clocks->sceneLoadedAt; }
uint64_t FrameCount() { return clocks->frame; }

float Scale() { return clocks->scale; }
void SetScale(float scale) { clocks->scale = std::max(scale, 0.0f); }

float FixedStep() { return clocks->fixedStep; }
void SetFixedStep(float step) { clocks->fixedStep = std::max(step, kShortestFixedStep); }
float StepFraction() { return static_cast<float>(std::min(clocks->stepsWaiting, 1.0)); }

void BeginFrame(float realSeconds, bool paused) {
  Clocks& c = *clocks;
  ++c.frame;
  c.unscaledDelta = std::clamp(realSeconds, 0.0f, kLongestFrame);
  c.delta = paused ? 0 : c.unscaledDelta * c.scale;
  c.real += c.unscaledDelta;
  c.now += c.delta;
  c.stepsWaiting = std::min<double>(c.stepsWaiting + double{c.delta} / c.fixedStep, kMostStepsPerFrame);
}

bool TakeFixedStep() {
  if (clocks->stepsWaiting < 1) return false;
  clocks->stepsWaiting -= 1;
  return true;
}

void MarkSceneLoad() { clocks->sceneLoadedAt = clocks->now; }

}  // namespace Time
