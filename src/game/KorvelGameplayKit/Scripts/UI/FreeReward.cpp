/*
 * Asks for a video when the card's button is pressed, and pays the card only when the panel calls
 * `WatchAd` after a reward. Payment starts the coin shower, saves the claim, adds the coins and
 * closes the button.
 */
#include "game/KorvelGameplayKit/Scripts/UI/FreeReward.h"

#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Scripts/UI/CoinsAnimationManager.h"
#include "game/KorvelGameplayKit/Scripts/UI/FreeADSManagement.h"
#include "game/KorvelGameplayKit/Scripts/UI/FreeRewardAsset.h"
#include "game/KorvelGameplayKit/Scripts/UI/TimeManager.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"
#include "platform/application/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

void FreeReward::OnFirstFrame() {
  coinsAnimationManager = Object().Get<CoinsAnimationManager>();
  rewardText->text = std::to_string(freeRewardData->rewardAmount);
  if (freeRewardData->status == RewardClaimedStatus::CLAIMED) watchButton->interactable = false;
  watchButton->onClick.Add(this, &FreeReward::OnClick);
}

void FreeReward::OnClick() {
  // The screen manager hears of this video too, and must not grant what an earlier, failed one promised.
  Korvel::UIManager::Instance()->RequestVideo(Korvel::VideoRewardType::NONE);
}

void FreeReward::WatchAd() {
  // A claimed card pays nothing more, even if a reward event reaches it again.
  if (freeRewardData->status == RewardClaimedStatus::CLAIMED) return;
  coinsAnimationManager->OnButtonClick();
  freeRewardData->UpdateRewardStatus(RewardClaimedStatus::CLAIMED);
  TimeManager::SaveFirstEnergyUsedTime(Application::LocalNow());
  Korvel::GameplayManager::Instance()->AddCoins(freeRewardData->rewardAmount);
  watchButton->interactable = false;
  // Comes after `AddCoins`, because `ShowBalance` reads the hub's total at the moment of the call.
  Korvel::UIManager::Instance()->freeADSManagement->ShowBalance();
}
