#include "game/KorvelRemoteAds/Scripts/Admob/AdmobBanner.h"

#include "game/KorvelRemoteAds/Scripts/Admob/AdmobSupport.h"
#include "platform/core/Log.h"

namespace KorvelRemoteAds {

void AdmobBanner::SetupBanner(const AdSettings& adSettings, std::string name, BannerType bannerType) {
  const PlatformID& ids = adSettings.AdmobIDs();
  bannerType_ = bannerType;
  bannerName_ = std::move(name);
  bannerAdID_ = AdmobUnitID(IsRect() ? ids.bannerRectID : ids.bannerSimpleID, admob::Format::Banner);
  bannerPosition_ = IsRect() ? adSettings.bannerRectAdmobPosition : adSettings.bannerSimpleAdmobPosition;
  Settle(false);
}

void AdmobBanner::RequestNewAd() {
  if (isAlreadyRequesting_) return;
  if (bannerAdID_.empty()) {
    return Log::Error("(AdNetworks) ADMOB Banner: {} ID is missing!", IsRect() ? "BannerRect" : "SimpleBanner");
  }
  isBannerLoaded_ = false;
  DestroyBannerAdObject();

  const auto size = IsRect() ? admob::BannerSize::MediumRectangle : admob::BannerSize::Standard;
  bannerView_ = AdmobSdk().CreateBanner(bannerAdID_, size, bannerPosition_);
  bannerView_->SetHandlers(MakeHandlers());
  bannerView_->Load();
  isAlreadyRequesting_ = true;
}

admob::Handlers AdmobBanner::MakeHandlers() {
  admob::Handlers on;
  on.loaded = Queued(*this, [this] {
    Report("Loaded");
    Settle(true);
    if (bannerView_) bannerView_->Hide();
  });
  on.loadFailed = Queued(*this, [this](auto error) {
    if (error) Report("failed to load: " + error->message);
    Settle(false);
  });
  on.closed = Queued(*this, [this] {
    Report("Closed");
    isBannerLoaded_ = false;
  });
  on.opened = Queued(*this, [this] { Report("Opened"); });
  on.clicked = Queued(*this, [this] { Report("Clicked"); });
  on.paid = Queued(*this, [this](auto paid) {
    Log::Info("(AdNetworks) ADMOB {}: paid {} {}.", bannerName_, paid.value, paid.currencyCode);
  });
  return on;
}

void AdmobBanner::ShowBanner() {
  if (!bannerView_) return;
  Report("called for showing!");
  bannerView_->Show();
}

void AdmobBanner::HideBanner() {
  if (!bannerView_) return;
  bannerView_->Hide();
  Report("called for hiding!");
}

void AdmobBanner::DestroyBannerAdObject() {
  if (!bannerView_) return;
  bannerView_->SetHandlers({});
  isBannerLoaded_ = false;
  bannerView_->Destroy();
  bannerView_.reset();
}

void AdmobBanner::Report(const std::string& news) const {
  Log::Info("(AdNetworks) ADMOB {} {}", bannerName_, news);
}

}  // namespace KorvelRemoteAds
