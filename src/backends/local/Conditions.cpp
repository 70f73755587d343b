/*
 * Keeps one shared table of how each simulated step ends and how long it takes. Run reads it once,
 * as a step starts, so later changes leave steps under way alone. The answer comes inside the call
 * to Run or later through MainQueue.
 */
#include "backends/local/Conditions.h"

#include <array>
#include <optional>

#include "platform/core/ClassWide.h"
#include "platform/services/MainQueue.h"

namespace local::Conditions {
namespace {

constexpr float kRoundTripSeconds = 0.2f;

struct Behaviour {
  Outcome outcome = Outcome::Succeed;
  // Empty means the usual delay; a set 0 answers at once.
  std::optional<float> delay;
};

struct State {
  std::array<Behaviour, static_cast<size_t>(Step::Count)> steps;
  int adBatch = 0;
  bool gamesServiceSupported = true;
};

ClassWide<State> state;

Behaviour& BehaviourOf(Step step) { return state->steps.at(static_cast<size_t>(step)); }

/// An ad that is loaded opens at once; everything else would take a trip to a server.
float UsualDelay(Step step) {
  return step == Step::AdmobShow || step == Step::MaxShow ? 0 : kRoundTripSeconds;
}

}  // namespace

void Set(Step step, Outcome outcome) { BehaviourOf(step).outcome = outcome; }
Outcome Of(Step step) { return BehaviourOf(step).outcome; }
void SetDelay(Step step, float seconds) { BehaviourOf(step).delay = seconds; }

void ExpireAds() { ++state->adBatch; }
int AdBatch() { return state->adBatch; }

void SetGamesServiceSupported(bool supported) { state->gamesServiceSupported = supported; }
bool IsGamesServiceSupported() { return state->gamesServiceSupported; }

// The batch number is carried over: back at 0, it could match spoilt ads of batch 0 and make them
// showable again.
void Reset() { *state = {.adBatch = state->adBatch}; }

void Run(Step step, std::function<void(Outcome)> end) {
  const Outcome outcome = Of(step);
  if (outcome == Outcome::Hang) return;
  const float delay = BehaviourOf(step).delay.value_or(UsualDelay(step));
  if (delay <= 0) return end(outcome);
  MainQueue::PostAfter(delay, [end = std::move(end), outcome] { end(outcome); });
}

}  // namespace local::Conditions
