/*
 * Asks the player for a rating once and records the answer in a file. The caller first requests a
 * review, then launches it with that request, and watches `done` on the operation each call
 * returns. The operations are shared with the callbacks, which fill them in when the outcome is
 * known or the card is closed.
 */
#include "backends/local/LocalReview.h"

#include "backends/local/Conditions.h"
#include "backends/local/JsonFile.h"
#include "backends/local/Sheet.h"
#include "platform/application/Application.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"

namespace local {
namespace {

constexpr int kMostStars = 5;

bool HasBeenAsked() {
  const auto review = ReadJsonFile(LocalReview::kRecordFile);
  // A saved 0 counts as asked: only the key matters, not the number.
  return review && review->contains("stars");
}

/// No stars stands for a card that was put away.
void SaveStars(int stars) { WriteJsonFile(LocalReview::kRecordFile, {{"stars", stars}}); }

void AddStars(SceneObject& body, const std::function<void()>& close) {
  constexpr float kPitch = 76;
  const char* ask = Input::IsTouchInUse() ? "Tap a star to rate it." : "Click a star to rate it.";
  AddText(body, ask, {anchors::kTop, {0, 0}, {480, 30}}, {Font::Body, 20}, kGrey);
  constexpr int kMiddleStar = (kMostStars + 1) / 2;
  for (int stars = 1; stars <= kMostStars; ++stars) {
    // Spread evenly around the middle star, number 3: star 1 sits at (1 - 3) * 76 = -152 and star
    // 5 at 152.
    const Spot spot{anchors::kBottom, {(stars - kMiddleStar) * kPitch, 12}, {60, 60}};
    SceneObject& star = AddStar(body, "Rate " + std::to_string(stars), spot, kGold).Object();
    star.Add<Button>().onClick.Add([stars, close] {
      SaveStars(stars);
      close();
    });
  }
}

}  // namespace

std::shared_ptr<const ReviewOperation> LocalReview::RequestReviewFlow() {
  auto request = std::make_shared<ReviewOperation>();
  Conditions::Run(Step::ReviewRequest, [request](Outcome outcome) {
    *request = {true, outcome == Outcome::Succeed ? ReviewError::NoError : ReviewError::RequestFailed};
  });
  return request;
}

std::shared_ptr<const ReviewOperation> LocalReview::LaunchReviewFlow(const ReviewOperation& request) {
  auto launch = std::make_shared<ReviewOperation>();
  // Read now, as the callback may run after `request` is gone. A request that is not yet done
  // counts as refused.
  const bool granted = request.done && request.error == ReviewError::NoError;
  Conditions::Run(Step::ReviewLaunch, [launch, granted](Outcome outcome) {
    const auto finish = [launch] { launch->done = true; };
    if (!granted || outcome != Outcome::Succeed) launch->error = ReviewError::LaunchFailed;
    // A player who was asked before sees no card, and the launch ends without an error.
    if (launch->error != ReviewError::NoError || HasBeenAsked()) return finish();
    // Saved before the card opens, so quitting while it is up still counts as asked. A chosen star
    // overwrites the 0.
    SaveStars(0);
    Sheet{.title = "Enjoying " + Application::ProductName() + "?", .furnish = AddStars, .closed = finish}
        .Open();
  });
  return launch;
}

}  // namespace local
