/*
 * Turns a screen's appearance into a request to the ads manager, picking the placement by screen
 * type. Without a manager the request is dropped.
 */
#include "game/KorvelRemoteAds/Scripts/Utilities/ShowInerstitial.h"

#include "game/KorvelRemoteAds/Scripts/AdNetworks.h"
#include "game/KorvelRemoteAds/Scripts/Utilities/SavedCount.h"

void ShowInerstitial::OnEnable() {
  if (isAlernate) {
    // An object "Panel" under "Canvas" counts under "Interstitial, Panel, Parent, Canvas"; objects
    // with the same two names share one count.
    const std::string key = "Interstitial, " + Object().Name() + ", Parent, " + Object().Parent()->Name();
    KorvelRemoteAds::SaveNextCount(key, Prefs::GetInt(key));
  }
  ShowInterstitialAd(screenType);
}

void ShowInerstitial::ShowInterstitialAd(ScreenType type) {
  const auto ads = KorvelRemoteAds::AdNetworks::Instance();
  if (!ads) return;
  switch (type) {
    case ScreenType::MAIN_MENU: return ads->ShowInterstitialAdMainmenu();
    case ScreenType::LEVEL_SELECTION: return ads->ShowInterstitialAdLevelSelection();
    case ScreenType::PAUSE: return ads->ShowInterstitialAdPause();
    case ScreenType::LEVEL_END: return ads->ShowInterstitialAdLevelEnd();
    case ScreenType::ON_DEMAND: return ads->ShowInterstitialAdOnDemand();
  }
}
