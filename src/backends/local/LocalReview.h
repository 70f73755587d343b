// The store's review card. As a store would, it troubles the player only once, however often it is asked.
#pragma once

#include "platform/services/InAppReview.h"

namespace local {

class LocalReview : public InAppReview {
 public:
  static constexpr const char* kRecordFile = "store-review.json";

  std::shared_ptr<const ReviewOperation> RequestReviewFlow() override;
  std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const ReviewOperation& request) override;
};

}  // namespace local
