// Asking the player's opinion, and letting the player go.
#include "game/KorvelGameplayKit/Scripts/Social/SocialManager.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"
#include "platform/application/Application.h"
#include "platform/core/Backend.h"
#include "platform/core/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/InAppReview.h"

namespace Korvel {
namespace {

/// This many level ends pass between two requests for a review.
constexpr int kLevelEndsBetweenReviews = 2;

// Read through the social manager on each call, so that manager and its settings must exist before
// anything here runs.
const GameSettings& Settings() { return *SocialManager::Instance()->settings; }

/// Counts from 0 up to `last` and round again, in the preferences. True when it has come round.
bool CountInACycle(std::string_view key, int last) {
  // With `last` at 2 the stored count goes 0, 1, 2 and back to 0, and the call that finds 2
  // returns true. That makes every third call due.
  const int count = Prefs::GetInt(key);
  Prefs::SetInt(key, count < last ? count + 1 : 0);
  return count >= last;
}

}  // namespace

void UIManager::CountStartTowardRateUs() {
  CountInACycle(RATEUSCOUNTER_PREF, Settings().rateusUIShowAfterCount);
}

void UIManager::ShowRateUsUI() {
  // The panel keeps coming until `OpenRateUsURL` has saved a 1. Going to the store page is enough
  // for that; whether a rating was given is not known here.
  if (Prefs::GetInt(RATEUSCOMPLETED_PREF) != 1) rateUsUI->SetActive(true);
}

void UIManager::OpenRateUsURL() {
  const GameSettings& settings = Settings();
  if (settings.targetPlatform == TargetPlatform::GooglePlay) Application::OpenUrl(settings.rateusURLAndroid);
  if (settings.targetPlatform == TargetPlatform::AMAZON) Application::OpenUrl(settings.rateusURLAmazon);
  Prefs::SetInt(RATEUSCOMPLETED_PREF, 1);
}

void UIManager::CountLevelEndTowardReview() {
  // Counted before the platform is looked at, so the cycle runs on everywhere, while a request is
  // made only on Android, at the third level end, the sixth and so on.
  const bool due = CountInACycle(INAPPREVIEW_COUNTER_PREF, kLevelEndsBetweenReviews);
  if (due && Application::Platform() == RuntimePlatform::Android) ShowInAppReview();
}

void UIManager::ShowInAppReview() { StartSequence(RequestReview()); }

// A review takes two steps, a request and then a launch that needs the request's result. Each is
// polled once a frame, so the game runs on meanwhile. Without a review service the sequence simply
// ends.
Sequence UIManager::RequestReview() {
  InAppReview* const store = Backend<InAppReview>::Find();
  if (!store) co_return;
  auto step = store->RequestReviewFlow();
  while (!step->done) co_await WaitNextFrame();
  if (step->error == ReviewError::NoError) {
    step = store->LaunchReviewFlow(*step);
    while (!step->done) co_await WaitNextFrame();
  }
  // `step` is by now whichever step ran last, so this one test reports a failure of either.
  if (step->error != ReviewError::NoError) Log::Info("{}", ::NameOf(step->error));
}

void UIManager::SendMail() {
  const GameSettings& settings = Settings();
  Application::OpenUrl(fmt::format("mailto:{}?subject={}&body={}", settings.toEmailAddress,
                                   settings.emailSubject, settings.emailBody));
}

void UIManager::ShowExitUI() { exitUI->SetActive(true); }

void UIManager::ExitApp() { Application::Quit(); }

}  // namespace Korvel
