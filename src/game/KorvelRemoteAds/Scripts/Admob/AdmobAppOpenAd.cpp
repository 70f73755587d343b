#include "game/KorvelRemoteAds/Scripts/Admob/AdmobAppOpenAd.h"

#include "game/KorvelRemoteAds/Scripts/Admob/AdmobSupport.h"
#include "platform/core/Log.h"

namespace KorvelRemoteAds {

void AdmobAppOpenAd::SetupAppOpenAd(const AdSettings& adSettings, std::string name) {
  appopenAdName_ = std::move(name);
  appopenAdID_ = AdmobUnitID(adSettings.AdmobIDs().appopenID, admob::Format::AppOpen);
}

void AdmobAppOpenAd::RequestNewAd() {
  if (appopenAdID_.empty()) return Log::Error("(AdNetworks) ADMOB AppOpen: {} ID is missing!", appopenAdName_);
  AdmobSdk().LoadFullScreen(admob::Format::AppOpen, appopenAdID_,
                            Queued(*this, [this](auto ad, auto error) { OnLoadEnded(ad, error); }));
}

void AdmobAppOpenAd::OnLoadEnded(std::shared_ptr<admob::FullScreenAd> ad, const admob::MaybeError& error) {
  isLoaded_ = ad && !error;
  if (error) return Report("Failed to load. (reason: " + error->message + ")");
  if (!ad) return Report("not loaded");
  appOpenAd_ = std::move(ad);
  Report("loaded");
}

bool AdmobAppOpenAd::ShowAppOpenAd() {
  if (!IsAdAvailable()) return false;
  appOpenAd_->SetHandlers(MakeHandlers());
  appOpenAd_->Show(nullptr);
  return true;
}

admob::Handlers AdmobAppOpenAd::MakeHandlers() {
  admob::Handlers on;
  on.paid = Queued(*this, [this](auto paid) { LogAdmobPaid(appopenAdName_, paid); });
  on.impression = Queued(*this, [this] { Report("OnAdDidRecordImpression"); });
  on.clicked = Queued(*this, [this] { Report("OnAdClicked"); });
  on.opened = Queued(*this, [this] { Report("OnAdDidPresentFullScreenContent"); });
  on.closed = Queued(*this, [this] {
    Report("OnAdDidDismissFullScreenContent");
    isLoaded_ = false;
    RequestNewAd();
  });
  on.failedToOpen = Queued(*this, [this](auto error) {
    Report("OnAdFullScreenContentFailed: " + MessageOf(error));
    isLoaded_ = false;
  });
  return on;
}

void AdmobAppOpenAd::DestroyAppOpenAdObject() {
  if (appOpenAd_) appOpenAd_->Destroy();
}

void AdmobAppOpenAd::Report(const std::string& news) const {
  Log::Info("(AdNetworks) ADMOB: {} {}", appopenAdName_, news);
}

}  // namespace KorvelRemoteAds
