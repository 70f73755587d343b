// The store's own "rate this app" card. The store decides whether the player really sees it.
//
//   auto request = Backend<InAppReview>::Get().RequestReviewFlow();
//   while (!request->done) co_await WaitNextFrame();
#pragma once

#include <memory>
#include <string_view>

enum class ReviewError { NoError, RequestFailed, LaunchFailed };

constexpr std::string_view NameOf(ReviewError error) {
  switch (error) {
    case ReviewError::RequestFailed: return "RequestFailed";
    case ReviewError::LaunchFailed: return "LaunchFailed";
    default: return "NoError";
  }
}

/// A step of the review flow that is under way.
struct ReviewOperation {
  bool done = false;
  ReviewError error = ReviewError::NoError;
};

class InAppReview {
 public:
  virtual ~InAppReview() = default;

  virtual std::shared_ptr<const ReviewOperation> RequestReviewFlow() = 0;
  /// Fails unless `request` has succeeded. Done once the player has put the card away.
  virtual std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const ReviewOperation& request) = 0;
};
