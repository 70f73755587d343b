/*
 * Loads, shows and reloads one app-open ad. Setup has to come first, as a request with an empty id
 * only logs an error. The result of a load arrives in OnLoadEnded, and a good one replaces the
 * held ad. A show attaches the handlers, and the close they report starts the next request.
 */
#include "game/KorvelRemoteAds/Scripts/Admob/AdmobAppOpenAd.h"

#include "game/KorvelRemoteAds/Scripts/Admob/AdmobSupport.h"
#include "platform/core/Log.h"

namespace KorvelRemoteAds {

void AdmobAppOpenAd::SetupAppOpenAd(const AdSettings& adSettings, std::string name) {
  appopenAdName = std::move(name);
  appopenAdID = AdmobUnitID(adSettings.AdmobIDs().appopenID, admob::Format::AppOpen);
}

void AdmobAppOpenAd::RequestNewAd() {
  if (appopenAdID.empty()) return Log::Error("(AdNetworks) ADMOB AppOpen: {} ID is missing!", appopenAdName);
  AdmobSdk().LoadFullScreen(admob::Format::AppOpen, appopenAdID,
                            Queued(*this, [this](auto ad, auto error) { OnLoadEnded(ad, error); }));
}

void AdmobAppOpenAd::OnLoadEnded(std::shared_ptr<admob::FullScreenAd> ad, const admob::MaybeError& error) {
  // An error counts as a failure even if an ad came with it. The earlier ad then stays in
  // `appOpenAd`, so `isLoaded` speaks of the last load and not of whether an ad is held.
  isLoaded = ad && !error;
  if (error) return Report("Failed to load. (reason: " + error->message + ")");
  if (!ad) return Report("not loaded");
  appOpenAd = std::move(ad);
  Report("loaded");
}

bool AdmobAppOpenAd::ShowAppOpenAd() {
  if (!IsAdAvailable()) return false;
  appOpenAd->SetHandlers(MakeHandlers());
  appOpenAd->Show(nullptr);
  return true;
}

admob::Handlers AdmobAppOpenAd::MakeHandlers() {
  admob::Handlers on;
  on.paid = Queued(*this, [this](auto paid) { LogAdmobPaid(appopenAdName, paid); });
  on.impression = Queued(*this, [this] { Report("OnAdDidRecordImpression"); });
  on.clicked = Queued(*this, [this] { Report("OnAdClicked"); });
  on.opened = Queued(*this, [this] { Report("OnAdDidPresentFullScreenContent"); });
  on.closed = Queued(*this, [this] {
    Report("OnAdDidDismissFullScreenContent");
    // The spent ad stays held until the next load succeeds, so the flag has to say that it is no
    // longer a fresh one.
    isLoaded = false;
    RequestNewAd();
  });
  on.failedToOpen = Queued(*this, [this](auto error) {
    Report("OnAdFullScreenContentFailed: " + MessageOf(error));
    // Unlike a close, this asks for no new ad; the flag stays false until a later request
    // succeeds.
    isLoaded = false;
  });
  return on;
}

void AdmobAppOpenAd::DestroyAppOpenAdObject() {
  if (appOpenAd) appOpenAd->Destroy();
}

void AdmobAppOpenAd::Report(const std::string& news) const {
  Log::Info("(AdNetworks) ADMOB: {} {}", appopenAdName, news);
}

}  // namespace KorvelRemoteAds
