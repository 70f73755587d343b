/*
 * Requests the slot's next ad after a close, even without an AdNetworks instance, then restarts
 * the timers whose triggered flags are set.
 */
#include "game/KorvelRemoteAds/Scripts/BaseInterstitialAd.h"

#include "game/KorvelRemoteAds/Scripts/AdNetworks.h"

namespace KorvelRemoteAds {

void BaseInterstitialAd::FollowClosedAd() {
  RequestNewAd();
  const auto ads = AdNetworks::Instance();
  if (!ads) return;
  if (ads->IsGameplayBreakAdTriggered()) ads->StartGameplayBreakTimeCounting();
  if (ads->IsIdleTimeAdTriggered()) ads->StartIdleTimeCounting();
}

}  // namespace KorvelRemoteAds
