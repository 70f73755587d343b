/*
 * Pays the free-coin cards one after another as rewarded videos finish. While the component is
 * enabled it listens for the ad network's reward event. `OnRewardGiven` has the card at
 * `currentAD` pay itself, and `AdWatched` then moves that index on and saves it.
 */
#include "game/KorvelGameplayKit/Scripts/UI/FreeADSManagement.h"

#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Scripts/UI/FreeReward.h"
#include "game/KorvelGameplayKit/Scripts/UI/FreeRewardAsset.h"
#include "game/KorvelGameplayKit/Scripts/UI/TimeManager.h"
#include "game/KorvelRemoteAds/Scripts/AdNetworks.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"

using KorvelRemoteAds::AdNetworks;

void FreeADSManagement::OnEnable() {
  AdNetworks::OnRewardGiven->Add(this, &FreeADSManagement::OnRewardGiven);
}

// Pairs with the `Add` in `OnEnable`, so that a video watched while the panel is disabled pays no
// card here.
void FreeADSManagement::OnDisable() { AdNetworks::OnRewardGiven->Remove(this); }

void FreeADSManagement::OnFirstFrame() {
  currentAD = 0;
  if (Prefs::Has(CURREN_AD)) Prefs::SetInt(CURREN_AD, 1);
  if (TimeManager::IsTimePassedToResetEnergyBars()) ResetRewardsData();
}

void FreeADSManagement::OnRewardGiven() {
  // After the last card the index equals the count: with three cards, a fourth reward stops here
  // instead of reading `freeRewards[3]`.
  if (currentAD >= std::ssize(freeRewards)) return;
  freeRewards[currentAD]->WatchAd();
  AdWatched();
}

void FreeADSManagement::AdWatched() {
  if (++currentAD <= std::ssize(freeRewards)) Prefs::SetInt(CURREN_AD, currentAD);
}

void FreeADSManagement::ResetRewardsData() {
  for (const auto& card : freeRewards) card->freeRewardData->UpdateRewardStatus(RewardClaimedStatus::PENDING);
  ResetWatchedAds();
}

void FreeADSManagement::ResetWatchedAds() { Prefs::Delete(CURREN_AD); }

void FreeADSManagement::ToggleFreeADS_Panal(bool toggle) {
  ShowBalance();
  freeADSPanal->SetActive(toggle);
}

void FreeADSManagement::ShowBalance() {
  coinsText->text = std::to_string(Korvel::GameplayManager::Instance()->totalCoins);
}
