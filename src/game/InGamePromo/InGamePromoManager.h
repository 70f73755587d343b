// The screen that shows two of the makers' other apps before some levels: a fixed one and a random one.
//
// Its object carries the canvas and stays active; showing and hiding only switch the canvas. It lives as
// long as that object, so it belongs under a root that is kept.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/InGamePromo/PromoAppsAsset.h"
#include "game/KorvelGameplayKit/Utils/Singleton.h"

class Canvas;
class Image;
class Text;
class VideoPlayer;

namespace Korvel {

class InGamePromoManager : public Singleton<InGamePromoManager> {
 public:
  /// Where one app is shown.
  struct Slot {
    Ref<Text> appNameText;
    std::string appURL;
    /// Its parent is the slot's card.
    Ref<Image> appIcon;
    Ref<Image> appSS;
    /// Its object carries the raw image that shows it.
    Ref<VideoPlayer> appVideoPlayer;
  };

  /// Its object is the control that starts the level.
  Ref<Text> readyText;
  std::shared_ptr<const PromoAppsAsset> promoAppsAsset;
  Slot random;
  Slot permanent;

  void TogglePromoContent(bool show);
  void OpenPermanentAppLink();
  void OpenRandomAppLink();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;

 private:
  void ReadyText();
  void InitPermanentPromoAppUI();
  void InitRandomPromoAppUI();
  void Fill(Slot& slot, const PromoApp& app);
  static Sequence AnimateScreenShots(Ref<Image> img, std::vector<Sprite> sprites);

  Ref<Canvas> promoCanvas_;
};

}  // namespace Korvel
