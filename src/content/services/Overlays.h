// The overlays of the ads framework. Each is built under its manager's object and wired to its fields.
#pragma once

namespace KorvelRemoteAds {
class AdNetworks;
class AppUpdatePopup;
class FirebaseRemoteConfigManager;
class InternetHandler;
}  // namespace KorvelRemoteAds

namespace content {

// Sorting orders. All are over the game's screens, and the last two over the banners as well.
inline constexpr int kPromotionOrder = 500;
inline constexpr int kFetchOrder = 700;
inline constexpr int kAdWaitOrder = 800;
inline constexpr int kNoConnectionOrder = 1100;
inline constexpr int kUpdateOrder = 1200;

/// The animation while the remote values are fetched.
void AddOverlay(KorvelRemoteAds::FirebaseRemoteConfigManager& remote);
/// The wait for a rewarded video, and the countdown to a timed interstitial.
void AddOverlay(KorvelRemoteAds::AdNetworks& ads);
void AddOverlay(KorvelRemoteAds::InternetHandler& internet);
void AddOverlay(KorvelRemoteAds::AppUpdatePopup& update);

}  // namespace content
