/*
 * Wires each button of the panel to one call on the ads manager, once, on the first frame. After
 * that a click goes straight to the manager, and nothing is kept here between clicks.
 */
#include "game/KorvelRemoteAds/Scripts/Utilities/AppLovinAdsTester.h"

#include "game/KorvelRemoteAds/Scripts/AdNetworks.h"
#include "platform/ui/Button.h"

using KorvelRemoteAds::AdNetworks;

void AppLovinAdsTester::OnFirstFrame() {
  const auto bind = [this](const Ref<Button>& button, auto operation, auto... arguments) {
    // The operation and its arguments are copied into the handler, since they are gone once `bind`
    // returns. The manager is looked up at each click.
    button->onClick.Add(this, [=] { (*AdNetworks::Instance().*operation)(arguments...); });
  };
  bind(showAppOpenBtn, &AdNetworks::ShowAppOpenAd);
  bind(showRewardedBtn, &AdNetworks::ShowRewardedAd);
  // The argument tells showing from hiding: the hide buttons below bind the same methods with
  // false.
  bind(showNativeBtn, &AdNetworks::ShowNativeAd, true);
  bind(showBannerSimpleBtn, &AdNetworks::ShowBannerSimpleAd, true);
  bind(showBannerRectBtn, &AdNetworks::ShowBannerRectAd, true);
  bind(hideBannerSimpleBtn, &AdNetworks::ShowBannerSimpleAd, false);
  bind(hideBannerRectBtn, &AdNetworks::ShowBannerRectAd, false);
  bind(hideNativeBtn, &AdNetworks::ShowNativeAd, false);
  bind(mainmenuBtn, &AdNetworks::ShowInterstitialAdMainmenu);
  bind(levelSelectionBtn, &AdNetworks::ShowInterstitialAdLevelSelection);
  bind(pauseBtn, &AdNetworks::ShowInterstitialAdPause);
  bind(levelEndBtn, &AdNetworks::ShowInterstitialAdLevelEnd);
  bind(onDemandBtn, &AdNetworks::ShowInterstitialAdOnDemand);
  bind(startGameplayBtn, &AdNetworks::StartGameplayBreakTimeCounting);
  bind(stopGameplayBtn, &AdNetworks::StopGameplayBreakTimeAdCounting);
  bind(idleBtn, &AdNetworks::StartIdleTimeCounting);
}
