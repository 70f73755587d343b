// What one free-coin card pays, and whether it has been claimed.
//
// All cards share one saved status: after a restart, one claim closes them all until the reset.
#pragma once

#include <cstdint>
#include <string_view>

enum class RewardClaimedStatus : int32_t { CLAIMED, PENDING };

class FreeRewardAsset {
 public:
  static constexpr std::string_view IS_CLAIMED = "IS_CLAIMED";

  /// Loads the saved status.
  explicit FreeRewardAsset(int amount);

  void UpdateRewardStatus(RewardClaimedStatus newStatus);

  int rewardAmount;
  RewardClaimedStatus status = RewardClaimedStatus::PENDING;
};
