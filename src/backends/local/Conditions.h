// How the local services behave. Left alone, every step succeeds after a short delay; a test or a tool can
// make any of them fail, hang or come late. It all goes back to normal when the engine stops.
#pragma once

#include <functional>

namespace local {

enum class Step {
  AdmobInitialize,
  AdmobLoad,
  AdmobShow,
  AdmobInspector,
  MaxInitialize,
  MaxLoad,
  MaxShow,
  MaxConsent,
  Fetch,
  Activate,
  SignIn,
  ReportScore,
  ReportAchievement,
  ReviewRequest,
  ReviewLaunch,
  Count,
};

enum class Outcome {
  Succeed,
  Fail,
  /// It breaks off with neither a result nor an error. A step that has no such ending fails.
  Abandon,
  /// It never answers.
  Hang,
};

namespace Conditions {

/// Holds for the steps that start from now on.
void Set(Step step, Outcome outcome);
Outcome Of(Step step);
/// Real seconds from the start of a step to its answer.
void SetDelay(Step step, float seconds);

/// Spoils every full-screen ad that has loaded so far.
void ExpireAds();
/// Changes at each `ExpireAds`.
int AdBatch();

void SetGamesServiceSupported(bool supported);
bool IsGamesServiceSupported();

/// Every step works again, with its usual delay. Spoilt ads stay spoilt.
void Reset();

/// For the services: calls `end` after the step's delay (at once when it has none), unless it hangs.
void Run(Step step, std::function<void(Outcome)> end);

}  // namespace Conditions
}  // namespace local
