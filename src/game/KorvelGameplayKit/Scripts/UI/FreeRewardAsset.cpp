/*
 * Keeps a card's claim status in step with the preferences, where it is stored as the enum's
 * integer, so the order of the enumerators must not change.
 */
#include "game/KorvelGameplayKit/Scripts/UI/FreeRewardAsset.h"

#include "platform/prefs/Prefs.h"

FreeRewardAsset::FreeRewardAsset(int amount) : rewardAmount(amount) {
  if (Prefs::Has(IS_CLAIMED)) {
    status = static_cast<RewardClaimedStatus>(Prefs::GetInt(IS_CLAIMED, static_cast<int>(status)));
  } else {
    UpdateRewardStatus(RewardClaimedStatus::PENDING);
  }
}

void FreeRewardAsset::UpdateRewardStatus(RewardClaimedStatus newStatus) {
  status = newStatus;
  Prefs::SetInt(IS_CLAIMED, static_cast<int>(status));
}
