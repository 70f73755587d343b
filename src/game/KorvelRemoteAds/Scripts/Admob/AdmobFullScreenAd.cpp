/*
 * Takes one full-screen ad through load, show and release, and leaves the reaction to the owner's
 * OnLoadEnded, OnClosed and OnFailedToOpen. Load drops the held ad first, so nothing can be shown
 * until Receive has stored the next one. The handlers go on before the owner hears of the load, so
 * the owner may show the ad from within OnLoadEnded.
 */
#include "game/KorvelRemoteAds/Scripts/Admob/AdmobFullScreenAd.h"

#include "game/KorvelRemoteAds/Scripts/Admob/AdmobSupport.h"
#include "platform/core/Log.h"

namespace KorvelRemoteAds {

void AdmobFullScreenAd::Load(admob::Format format, const std::string& unitId) {
  Release();
  AdmobSdk().LoadFullScreen(format, unitId,
                            Queued(owner_, [this](auto ad, auto error) { Receive(ad, error); }));
}

void AdmobFullScreenAd::Receive(std::shared_ptr<admob::FullScreenAd> ad, const admob::MaybeError& error) {
  // The ad pointer alone decides between success and failure; the error only adds to the log text.
  if (!ad) {
    Report(error ? " loading failed with message: " + error->message : " loading failed.");
    return OnLoadEnded(false);
  }
  ad_ = std::move(ad);
  ad_->SetHandlers(MakeHandlers());
  Report(" loaded");
  OnLoadEnded(true);
}

admob::Handlers AdmobFullScreenAd::MakeHandlers() {
  admob::Handlers on;
  on.paid = Queued(owner_, [this](auto paid) { LogAdmobPaid(name_, paid); });
  on.impression = Queued(owner_, [this] { Report(": recorded an impression."); });
  on.clicked = Queued(owner_, [this] { Report(": was clicked."); });
  on.opened = Queued(owner_, [this] { Report(": full screen content opened."); });
  on.closed = Queued(owner_, [this] {
    Report(": Closed");
    OnClosed();
  });
  on.failedToOpen = Queued(owner_, [this](auto error) { OnFailedToOpen(error); });
  return on;
}

// False means that nothing was shown, either because no ad is held or because the held one can't
// be shown; this method doesn't release it or ask for another.
bool AdmobFullScreenAd::Show(std::function<void(admob::Reward)> earned) {
  if (!ad_) return false;
  if (!ad_->CanShow()) {
    Report(" is not ready yet.");
    return false;
  }
  Report(" showing");
  ad_->Show(std::move(earned));
  return true;
}

void AdmobFullScreenAd::Release() {
  if (ad_) ad_->Destroy();
  ad_.reset();
}

void AdmobFullScreenAd::Report(const std::string& news) const {
  Log::Info("(AdNetworks) ADMOB: {}{}", name_, news);
}

}  // namespace KorvelRemoteAds
