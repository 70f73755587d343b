/*
 * Builds the ad framework's part of the scene: the remote config manager, the ad manager with its
 * two networks, the connection check and the update popup. Remote values are declared as assets
 * that sit both on a list of the config manager and in a field of the component that uses them, so
 * the two share one object. The config manager therefore comes first, and the others add to its
 * lists as they are built. Two tables drive the values that exist in a usual and an Amazon form.
 * Each manager gets its overlay once its component exists.
 */
#include "content/services/AdFramework.h"

#include "content/services/Overlays.h"
#include "game/KorvelRemoteAds/RemoteConfig/Scripts/FirebaseRemoteConfigManager.h"
#include "game/KorvelRemoteAds/Scripts/AdNetworks.h"
#include "game/KorvelRemoteAds/Scripts/Admob/AdmobHandler.h"
#include "game/KorvelRemoteAds/Scripts/AppLovin/AppLovinHandler.h"
#include "game/KorvelRemoteAds/Scripts/CustomPopups/AppUpdatePopup.h"
#include "game/KorvelRemoteAds/Scripts/CustomPopups/InternetHandler.h"
#include "game/KorvelRemoteAds/Scripts/FirebaseAnalyticsManager.h"

namespace content {

using namespace KorvelRemoteAds;

// The idle timer counts loading screens, and a new player's fifth is the one before the third level.
const std::string_view kKindPlacements = R"({
  "mainMenu":       {"enabled": false, "networkSequence": "static,admob,applovin", "adWaitTime": 0,   "levelToStartFrom": 3, "skipLevel": 2},
  "levelSelection": {"enabled": false, "networkSequence": "static,admob,applovin", "adWaitTime": 0,   "levelToStartFrom": 3, "skipLevel": 2},
  "pause":          {"enabled": false, "networkSequence": "static,admob,applovin", "adWaitTime": 0,   "levelToStartFrom": 3, "skipLevel": 2},
  "levelEnd":       {"enabled": true,  "networkSequence": "static,admob,applovin", "adWaitTime": 0,   "levelToStartFrom": 3, "skipLevel": 2},
  "idleTime":       {"enabled": true,  "networkSequence": "applovin,admob",        "adWaitTime": 120, "levelToStartFrom": 5, "skipLevel": 1},
  "gameplayBreak":  {"enabled": false, "networkSequence": "applovin,admob",        "adWaitTime": 300, "levelToStartFrom": 3, "skipLevel": 1},
  "onDemand":       {"enabled": false, "networkSequence": "static,admob,applovin", "adWaitTime": 0,   "levelToStartFrom": 3, "skipLevel": 2}
})";

namespace {

/// A remote value of the ad manager. Its Amazon twin has the same key with "_amazon" after it.
template <class Asset, class Value>
struct Twins {
  // The key of the usual asset. The Amazon key is made from it in `DeclareTwins`, so a row states
  // it once.
  const char* key;
  Value defaultValue;
  // Pointers to members name the fields to fill before any manager exists, which lets the tables
  // be constants.
  std::shared_ptr<Asset> AdNetworks::*usual;
  std::shared_ptr<Asset> AdNetworks::*amazon;
};

constexpr Twins<FirebaseRCBool, bool> kSwitches[] = {
    {"enable_remote_switches", true, &AdNetworks::enableRC, &AdNetworks::enableRCAmazon},
    {"enable_remote_orders", true, &AdNetworks::enableRCSequence, &AdNetworks::enableRCSequenceAmazon},
    {"show_all_ads", true, &AdNetworks::showAllAdsRC, &AdNetworks::showAllAdsRCAmazon},
    {"show_app_open", true, &AdNetworks::showAppOpenRC, &AdNetworks::showAppOpenRCAmazon},
    {"show_banner", true, &AdNetworks::showBannerSimpleRC, &AdNetworks::showBannerSimpleRCAmazon},
    {"show_rectangle", true, &AdNetworks::showBannerRectRC, &AdNetworks::showBannerRectRCAmazon},
};

// These defaults repeat the sequences that `AddAdManager` sets: AppLovin first for app open and
// rewarded ads, AdMob first for both banners. Change the two places together, or the order will
// depend on whether the remote value is applied.
constexpr Twins<FirebaseRCString, const char*> kOrders[] = {
    {"app_open_order", "applovin,admob", &AdNetworks::appOpenSequenceRC,
     &AdNetworks::appOpenSequenceRCAmazon},
    {"banner_order", "admob,applovin", &AdNetworks::bannerSimpleSequenceRC,
     &AdNetworks::bannerSimpleSequenceRCAmazon},
    {"rectangle_order", "admob,applovin", &AdNetworks::bannerRectSequenceRC,
     &AdNetworks::bannerRectSequenceRCAmazon},
    {"rewarded_order", "applovin,admob", &AdNetworks::rewardedSequenceRCAndroid,
     &AdNetworks::rewardedSequenceRCAmazon},
};

/// A new value asset, put on one of the manager's lists.
template <class Asset, class Value>
std::shared_ptr<Asset> Declare(std::vector<std::shared_ptr<Asset>>& list, const std::string& key,
                               Value value) {
  // The key is passed twice, as the first two arguments of the asset. `emplace_back` returns the
  // new element, and returning it copies the shared pointer, so list and caller own the same asset
  // and see the same value.
  return list.emplace_back(std::make_shared<Asset>(key, key, std::move(value)));
}

// Turns each row into two assets with the same default. The row "show_banner", for example, puts
// "show_banner" in `showBannerSimpleRC` and "show_banner_amazon" in `showBannerSimpleRCAmazon`,
// both starting as true.
template <class Asset, class Table>
void DeclareTwins(std::vector<std::shared_ptr<Asset>>& list, const Table& table, AdNetworks& ads) {
  for (const auto& row : table) {
    // The dot binds tighter than the member pointer operator, so this means the field of `ads`
    // that `row.usual` points to.
    ads.*row.usual = Declare(list, row.key, row.defaultValue);
    ads.*row.amazon = Declare(list, std::string(row.key) + "_amazon", row.defaultValue);
  }
}

// Makes a full set of placeholder unit names for one account: "max-google" gives
// "sample-max-google-banner" and so on.
PlatformID SampleUnits(const std::string& account) {
  const auto unit = [&](const char* format) { return "sample-" + account + "-" + format; };
  // The values are matched to the fields of `PlatformID` by position. They are all strings, so a
  // swapped pair would still compile and put one format's unit under another.
  return {unit("app-open"), unit("banner"), unit("rectangle"), unit("interstitial"),
          unit("rewarded"), unit("static"), unit("native")};
}

// The settings are shared as const, so whoever holds them can read but not change them. The named
// initializers have to keep the order in which `AdSettings` declares its fields.
std::shared_ptr<const AdSettings> MakeAdSettings() {
  return std::make_shared<AdSettings>(AdSettings{
      .targetPlatform = TargetPlatform::GooglePlay,
      .bannerSimplePosition = applovin::Position::BottomCenter,
      .bannerRectPosition = applovin::Position::BottomLeft,
      .applovinGoogle = SampleUnits("max-google"),
      .applovinApple = SampleUnits("max-apple"),
      .applovinAmazon = SampleUnits("max-amazon"),
      .admobAppIDAndroid = "sample-admob-google",
      .admobAppIDIOS = "sample-admob-apple",
      .bannerSimpleAdmobPosition = admob::Position::Bottom,
      .bannerRectAdmobPosition = admob::Position::BottomLeft,
      .admobGoogle = SampleUnits("admob-google"),
      .admobApple = SampleUnits("admob-apple"),
  });
}

// The handler and its ad formats are components of one object, and the handler reaches them
// through these fields. This network gets neither a static interstitial nor a native ad; AdMob
// below has both.
AdNetwork& AddAppLovin(SceneObject& object) {
  auto& network = object.Add<AppLovinHandler>();
  network.appOpenAd = object.Add<AppLovinAppOpen>();
  network.bannerSimpleAd = object.Add<AppLovinBannerSimple>();
  network.bannerRectAd = object.Add<AppLovinBannerRect>();
  network.interstitialAd = object.Add<AppLovinInterstitial>();
  network.rewardedAd = object.Add<AppLovinRewarded>();
  return network;
}

AdNetwork& AddAdmob(SceneObject& object) {
  auto& network = object.Add<AdmobHandler>();
  // The two banners have the same type, as do the two interstitials further down. A lookup by type
  // on this object could not tell them apart, so the fields decide which is which.
  network.bannerSimpleAd = object.Add<AdmobBanner>();
  network.bannerRectAd = object.Add<AdmobBanner>();
  network.appOpenAd = object.Add<AdmobAppOpenAd>();
  network.interstitialAd = object.Add<AdmobInterstitial>();
  network.interstitialAdStatic = object.Add<AdmobInterstitial>();
  network.rewardedAd = object.Add<AdmobRewarded>();
  network.nativeAd = object.Add<AdmobNative>();
  return network;
}

AdNetworks& AddAdManager(SceneObject& object) {
  auto& ads = object.Add<AdNetworks>();
  object.Add<FirebaseAnalyticsManager>();
  AdNetwork& applovin = AddAppLovin(object.AddChild("AppLovin"));
  AdNetwork& admob = AddAdmob(object.AddChild("Admob"));
  // The first network in a list is the preferred one. Interstitials get no list here: in the
  // placement JSON each placement carries a `networkSequence` of its own.
  ads.appOpenAdSequence = ads.rewardedAdSequence = {applovin, admob};
  ads.bannerSimpleAdSequence = ads.bannerRectAdSequence = {admob, applovin};
  AddOverlay(ads);
  return ads;
}

}  // namespace

// The order matters: `remote` must exist before the calls to `Declare`, and `ads` before its twins
// are stored in it.
void AddAdFramework(SceneObject& root, std::string_view placements) {
  auto& remote = root.AddChild("FirebaseRemoteConfigManager").Add<FirebaseRemoteConfigManager>();
  remote.adSettings = MakeAdSettings();
  AddOverlay(remote);

  AdNetworks& ads = AddAdManager(root.AddChild("AdNetworks"));
  // The view is copied into a string, so the asset does not depend on how long the caller's text
  // lives.
  ads.dynamicAdRC = Declare(remote.allJsonConfigs, "placements", std::string(placements));
  DeclareTwins(remote.allBoolConfigs, kSwitches, ads);
  DeclareTwins(remote.allStringConfigs, kOrders, ads);

  auto& internet = root.AddChild("InternetHandler").Add<InternetHandler>();
  // Off by default, so the game does not demand a connection unless the remote value says so.
  internet.internetCheckRC = Declare(remote.allBoolConfigs, "require_internet", false);
  AddOverlay(internet);

  auto& update = root.AddChild("AppUpdatePopup").Add<AppUpdatePopup>();
  // The default has four parts divided by bars: "false", then three empty ones. A replacement
  // needs the same shape.
  update.appupdateRC = Declare(remote.allStringConfigs, "app_update", "false|||");
  AddOverlay(update);
}

}  // namespace content
