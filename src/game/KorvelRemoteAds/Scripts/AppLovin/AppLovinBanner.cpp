#include "game/KorvelRemoteAds/Scripts/AppLovin/AppLovinBanner.h"

namespace KorvelRemoteAds {

void AppLovinBanner::Init(const AdSettings& adSettings) {
  bannerPosition_ = adSettings.*kind_.position;
  bannerAdUnitID_ = adSettings.AppLovinIDs().*kind_.unitId;
  Settle(false);
}

void AppLovinBanner::RequestNewAd() {
  if (!RequireMaxUnitID(bannerAdUnitID_, kind_.errorName) || isAlreadyRequesting_) return;
  isBannerLoaded_ = false;
  Log::Info("(AdNetworks) Applovin: requesting new {}!", kind_.requestName);
  MaxSdk().CreateView(kind_.format, bannerAdUnitID_, bannerPosition_);
  if (kind_.format == applovin::Format::Banner) MaxSdk().SetViewBackground(kind_.format, bannerAdUnitID_, kBlack);
  isAlreadyRequesting_ = true;
}

void AppLovinBanner::ShowBanner() {
  Log::Info("(AdNetworks) Applovin: called for showing {}!", kind_.requestName);
  MaxSdk().SetViewVisible(kind_.format, bannerAdUnitID_, true);
}

void AppLovinBanner::HideBanner() {
  if (!bannerAdUnitID_.empty()) MaxSdk().SetViewVisible(kind_.format, bannerAdUnitID_, false);
}

void AppLovinBanner::DestroyBannerAd() {
  if (!bannerAdUnitID_.empty()) MaxSdk().DestroyView(kind_.format, bannerAdUnitID_);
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
