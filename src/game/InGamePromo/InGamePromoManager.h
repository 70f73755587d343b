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
  /// Its object is the control that starts the level.
  Ref<Text> readyText;
  std::shared_ptr<const PromoAppsAsset> promoAppsAsset;

  // The two slots. An icon's parent is its slot's card, and a player's object carries the raw image that
  // shows it.
  Ref<Text> appNameTextRandom, appNameTextPermanent;
  std::string appURLRandom, appURLPermanent;
  Ref<Image> appIconRandom, appIconPermanent;
  Ref<Image> appSSRandom, appSSPermanent;
  Ref<VideoPlayer> appVideoPlayerRandom, appVideoPlayerPermanent;

  /// One slot's fields, so that both can be treated alike.
  struct Slot {
    Ref<Text>& appNameText;
    std::string& appURL;
    Ref<Image>& appIcon;
    Ref<Image>& appSS;
    Ref<VideoPlayer>& appVideoPlayer;
  };
  Slot RandomSlot() {
    return {appNameTextRandom, appURLRandom, appIconRandom, appSSRandom, appVideoPlayerRandom};
  }
  Slot PermanentSlot() {
    return {appNameTextPermanent, appURLPermanent, appIconPermanent, appSSPermanent, appVideoPlayerPermanent};
  }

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
  void Fill(const Slot& slot, const PromoApp& app);
  static Sequence AnimateScreenShots(Ref<Image> img, std::vector<Sprite> sprites);

  Ref<Canvas> promoCanvas;
};

}  // namespace Korvel
