// The offer that follows the tripled reward: a locked weapon for one level or, after a level played with
// one, that weapon for good.
#pragma once

#include <string_view>

#include "platform/scene/Component.h"

namespace Korvel {

class InAppPopupUI;

class WeaponLalachUI : public Component {
 public:
  static constexpr std::string_view TRYWEAPONFORONELEVEL_SHOWN_PREF = "TRYWEAPONFORONELEVEL_SHOWN";

  Ref<InAppPopupUI> tryForOneLevelUI;
  /// The screen manager's `XAdsForPermanentGunPopup`.
  Ref<InAppPopupUI> xAdsForPermanentUI;

  /// With nothing left to offer, showing goes straight on to the completed screen.
  void ShowRandomUI(bool show);
  void HideAllPopups();

 protected:
  void OnCreate() override;

 private:
  void ShowOffer();

  int currentTryWeaponForOneLevelNo = 0;
};

}  // namespace Korvel
