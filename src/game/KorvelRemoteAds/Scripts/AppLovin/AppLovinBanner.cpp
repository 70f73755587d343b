/*
 * Runs one MAX banner view, with the kind passed at construction choosing its format, settings and
 * log words. A request creates the view and sets a flag that turns further requests away until the
 * SDK reports a load or a failure, and either one calls Settle. A loaded view is hidden at once,
 * so it appears only through ShowBanner.
 */
#include "game/KorvelRemoteAds/Scripts/AppLovin/AppLovinBanner.h"

namespace KorvelRemoteAds {

void AppLovinBanner::Init(const AdSettings& adSettings) {
  // The kind holds pointers to members, so this same line reads bannerSimplePosition for one
  // banner and bannerRectPosition for the other.
  bannerPosition = adSettings.*kind_.position;
  bannerAdUnitID = adSettings.AppLovinIDs().*kind_.unitId;
  Settle(false);
}

void AppLovinBanner::RequestNewAd() {
  if (!RequireMaxUnitID(bannerAdUnitID, kind_.errorName) || isAlreadyRequesting) return;
  isBannerLoaded = false;
  Log::Info("(AdNetworks) Applovin: requesting new {}!", kind_.requestName);
  MaxSdk().CreateView(kind_.format, bannerAdUnitID, bannerPosition);
  if (kind_.format == applovin::Format::Banner)
    MaxSdk().SetViewBackground(kind_.format, bannerAdUnitID, kBlack);
  // Set only past the id check, so a missing id does not block later requests.
  isAlreadyRequesting = true;
}

void AppLovinBanner::ShowBanner() {
  Log::Info("(AdNetworks) Applovin: called for showing {}!", kind_.requestName);
  MaxSdk().SetViewVisible(kind_.format, bannerAdUnitID, true);
}

void AppLovinBanner::HideBanner() {
  if (!bannerAdUnitID.empty()) MaxSdk().SetViewVisible(kind_.format, bannerAdUnitID, false);
}

void AppLovinBanner::DestroyBannerAd() {
  if (!bannerAdUnitID.empty()) MaxSdk().DestroyView(kind_.format, bannerAdUnitID);
}

void AppLovinBanner::OnEnable() {
  auto& on = MaxSdk().On(kind_.format);
  on.loaded.Add(this, [this](const auto& ad) {
    Log::Info("(AdNetworks) Applovin: {} ad loaded from network => {}", kind_.newsName, ad.networkName);
    Settle(true);
    HideBanner();
  });
  on.loadFailed.Add(this, [this](const auto& error) {
    Log::Info("(AdNetworks) Applovin: {} ad failed to load => {}", kind_.newsName, error.adLoadFailureInfo);
    Settle(false);
  });
}

void AppLovinBanner::OnDisable() { MaxSdk().On(kind_.format).Remove(this); }

}  // namespace KorvelRemoteAds
