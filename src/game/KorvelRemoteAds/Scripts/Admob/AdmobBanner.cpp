/*
 * Keeps one banner view, whose unit id, position and size follow from the banner type given at
 * setup. A request destroys the old view, creates another, attaches its handlers and then loads
 * it. The handlers keep the loaded state up to date, and ShowBanner and HideBanner act on whatever
 * view is there at the time.
 */
#include "game/KorvelRemoteAds/Scripts/Admob/AdmobBanner.h"

#include "game/KorvelRemoteAds/Scripts/Admob/AdmobSupport.h"
#include "platform/core/Log.h"

namespace KorvelRemoteAds {

void AdmobBanner::SetupBanner(const AdSettings& adSettings, std::string name, BannerType bannerType) {
  const PlatformID& ids = adSettings.AdmobIDs();
  // IsRect reads this field, so it must be stored before the id and the position are chosen.
  this->bannerType = bannerType;
  bannerName = std::move(name);
  bannerAdID = AdmobUnitID(IsRect() ? ids.bannerRectID : ids.bannerSimpleID, admob::Format::Banner);
  bannerPosition = IsRect() ? adSettings.bannerRectAdmobPosition : adSettings.bannerSimpleAdmobPosition;
  Settle(false);
}

void AdmobBanner::RequestNewAd() {
  // One load at a time: a second request would destroy the view that is still loading.
  if (isAlreadyRequesting) return;
  if (bannerAdID.empty()) {
    return Log::Error("(AdNetworks) ADMOB Banner: {} ID is missing!",
                      IsRect() ? "BannerRect" : "SimpleBanner");
  }
  isBannerLoaded = false;
  DestroyBannerAdObject();

  const auto size = IsRect() ? admob::BannerSize::MediumRectangle : admob::BannerSize::Standard;
  bannerView = AdmobSdk().CreateBanner(bannerAdID, size, bannerPosition);
  // The handlers go on before the load starts, so that its outcome can't be missed.
  bannerView->SetHandlers(MakeHandlers());
  bannerView->Load();
  isAlreadyRequesting = true;
}

admob::Handlers AdmobBanner::MakeHandlers() {
  admob::Handlers on;
  on.loaded = Queued(*this, [this] {
    Report("Loaded");
    Settle(true);
    // AdMob puts a banner on screen as soon as it has loaded, so it is hidden here until
    // ShowBanner asks for it. The check covers a view that was destroyed in the meantime.
    if (bannerView) bannerView->Hide();
  });
  on.loadFailed = Queued(*this, [this](auto error) {
    if (error) Report("failed to load: " + error->message);
    Settle(false);
  });
  on.closed = Queued(*this, [this] {
    Report("Closed");
    isBannerLoaded = false;
  });
  on.opened = Queued(*this, [this] { Report("Opened"); });
  on.clicked = Queued(*this, [this] { Report("Clicked"); });
  on.paid = Queued(*this, [this](auto paid) {
    Log::Info("(AdNetworks) ADMOB {}: paid {} {}.", bannerName, paid.value, paid.currencyCode);
  });
  return on;
}

void AdmobBanner::ShowBanner() {
  if (!bannerView) return;
  Report("called for showing!");
  bannerView->Show();
}

void AdmobBanner::HideBanner() {
  if (!bannerView) return;
  bannerView->Hide();
  Report("called for hiding!");
}

void AdmobBanner::DestroyBannerAdObject() {
  if (!bannerView) return;
  // Detached first, so that an event raised by the destruction itself doesn't reach the handlers
  // and change the flags.
  bannerView->SetHandlers({});
  isBannerLoaded = false;
  bannerView->Destroy();
  bannerView.reset();
}

void AdmobBanner::Report(const std::string& news) const {
  Log::Info("(AdNetworks) ADMOB {} {}", bannerName, news);
}

}  // namespace KorvelRemoteAds
