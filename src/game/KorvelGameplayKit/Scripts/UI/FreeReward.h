// One card of the free-coins panel: an amount, and a button that plays a video for it.
#pragma once

#include <memory>

#include "platform/scene/Component.h"

class Button;
class CoinsAnimationManager;
class FreeRewardAsset;
class Text;

/// Its object also carries a `CoinsAnimationManager`.
class FreeReward : public Component {
 public:
  std::shared_ptr<FreeRewardAsset> freeRewardData;
  Ref<Text> rewardText;
  Ref<Button> watchButton;

  /// Asks for a video. The panel decides which card it pays.
  void OnClick();
  /// Pays this card, unless it has been claimed.
  void WatchAd();

 protected:
  void OnFirstFrame() override;

 private:
  Ref<CoinsAnimationManager> coinsAnimationManager;
};
