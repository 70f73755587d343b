/*
 * Adds the choice of unit id and the steps after a close to the shared full-screen ad. On a close
 * the loaded flag is cleared before the inherited FollowClosedAd takes over.
 */
#include "game/KorvelRemoteAds/Scripts/Admob/AdmobInterstitial.h"

#include "game/KorvelRemoteAds/Scripts/Admob/AdmobSupport.h"
#include "platform/core/Log.h"

namespace KorvelRemoteAds {

void AdmobInterstitial::SetupInterstitial(const AdSettings& adSettings, std::string name, bool isStatic) {
  const PlatformID& ids = adSettings.AdmobIDs();
  interstitialName = std::move(name);
  interstitialAdID =
      AdmobUnitID(isStatic ? ids.interstitialStaticID : ids.interstitialID, admob::Format::Interstitial);
}

void AdmobInterstitial::RequestNewAd() {
  // Checked before Load, which would let go of the held ad even if no new one could come.
  if (interstitialAdID.empty()) return Log::Error("(AdNetworks) Admob Interstitial: ID is missing!");
  Load(admob::Format::Interstitial, interstitialAdID);
}

void AdmobInterstitial::OnClosed() {
  isLoaded = false;
  FollowClosedAd();
}

void AdmobInterstitial::OnFailedToOpen(const admob::MaybeError& error) {
  Report(": failed to open full screen content with error: " + MessageOf(error));
}

}  // namespace KorvelRemoteAds
