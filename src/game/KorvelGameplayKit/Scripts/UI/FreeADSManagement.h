// The free-coins panel. While it is enabled, every rewarded video pays the next card in line.
#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/SceneObject.h"

class FreeReward;
class Text;

class FreeADSManagement : public Component {
 public:
  static constexpr std::string_view CURREN_AD = "CURRENT_AD";

  Ref<SceneObject> freeADSPanal;
  /// The coin balance.
  Ref<Text> coinsText;
  /// In the order in which they pay.
  std::vector<Ref<FreeReward>> freeRewards;
  /// The next card to pay.
  int currentAD = 0;

  void OnRewardGiven();
  void AdWatched();
  /// Makes every card claimable again.
  void ResetRewardsData();
  void ResetWatchedAds();
  void ToggleFreeADS_Panal(bool toggle);
  void ShowBalance();

 protected:
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnDisable() override;
};
