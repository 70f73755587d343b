/*
 * Holds back a network's ad calls until its SDK runs: a request or show made earlier becomes a
 * start attempt and is dropped, so the caller has to ask again. For full-screen formats the code
 * here only checks and logs, and the subclass makes the ad call; banners are handled here in full,
 * through the subclass's lookup, which may find none.
 */
#include "game/KorvelRemoteAds/Scripts/AdNetwork.h"

#include "platform/core/Log.h"
#include "platform/time/Time.h"

namespace KorvelRemoteAds {
namespace {

constexpr double kSecondsBetweenStarts = 0.5;

}  // namespace

void AdNetwork::InitializeSDK() {
  if (isInitialized || Time::Now() <= lastInitRequestTime) return;
  // Holds the end of the pause, not the call's own time: after a start at 10.0, calls up to and
  // including 10.5 are ignored.
  lastInitRequestTime = Time::Now() + kSecondsBetweenStarts;
  StartSDK();
}

bool AdNetwork::RequireSDK() {
  if (isInitialized) return true;
  InitializeSDK();
  return false;
}

bool AdNetwork::BeginRequest(std::string_view format, bool hasWrapper) {
  if (!RequireSDK() || !hasWrapper) return false;
  Log::Info("(AdNetworks) {}: requesting new {} Ad!", LogName(), format);
  return true;
}

bool AdNetwork::BeginShow(std::string_view format, bool hasAd) {
  if (!RequireSDK()) return false;
  if (hasAd) {
    Log::Info("(AdNetworks) {}: showing {} Ad!", LogName(), format);
  } else {
    Log::Info("(AdNetworks) {}: {} Ad NOT_AVAILABLE!", LogName(), format);
  }
  return hasAd;
}

void AdNetwork::RequestNewBanner(BannerType type) {
  if (!RequireSDK()) return;
  if (const auto banner = Banner(type); banner && !banner->IsBannerLoaded()) banner->RequestNewAd();
}

void AdNetwork::ShowBanner(BannerType type) {
  if (!RequireSDK()) return;
  if (IsBannerAvailable(type)) {
    Banner(type)->ShowBanner();
  } else {
    RequestNewBanner(type);
  }
}

void AdNetwork::HideBanner(BannerType type) {
  if (const auto banner = Banner(type)) banner->HideBanner();
}

bool AdNetwork::IsBannerAvailable(BannerType type) const {
  const auto banner = Banner(type);
  return banner && banner->IsBannerLoaded();
}

}  // namespace KorvelRemoteAds
