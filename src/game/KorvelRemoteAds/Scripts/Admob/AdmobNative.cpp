/*
 * Loads, renders, shows and replaces one native overlay. A request destroys the current overlay
 * before it loads another. When a load succeeds, OnLoadEnded stores the overlay, attaches its
 * handlers and renders it at once, and showing and hiding then act on it. A close starts the next
 * request, while a failed load leaves no overlay and isn't repeated here.
 */
#include "game/KorvelRemoteAds/Scripts/Admob/AdmobNative.h"

#include "game/KorvelRemoteAds/Scripts/Admob/AdmobSupport.h"
#include "platform/core/Log.h"

namespace KorvelRemoteAds {
namespace {

void Report(std::string_view news) { Log::Info("(AdNetworks) ADMOB Native: {}", news); }

}  // namespace

void AdmobNative::SetupNative(const AdSettings& adSettings) {
  nativeAdID = AdmobUnitID(adSettings.AdmobIDs().nativeID, admob::Format::Native);
}

void AdmobNative::RequestNewAd() {
  if (nativeAdID.empty()) return Log::Error("(AdNetworks) Admob Native: ID is missing!");
  // The old overlay goes first, so IsAdAvailable is false from here until a load succeeds.
  DestroyNativeAdObject();
  const admob::NativeOptions options{.mediaAspect = admob::NativeOptions::Aspect::Any,
                                     .adChoices = admob::Position::TopRight};
  AdmobSdk().LoadNative(nativeAdID, options,
                        Queued(*this, [this](auto ad, auto error) { OnLoadEnded(ad, error); }));
  Log::Info("(AdNetworks) Admob Native: requesting new ad");
}

void AdmobNative::OnLoadEnded(std::shared_ptr<admob::NativeOverlay> ad, const admob::MaybeError& error) {
  isLoaded = ad && !error;
  // An overlay that comes with an error is dropped: a non-null ad plus an error gives `isLoaded`
  // false and a null pointer. The last branch relies on this when it uses the pointer unchecked.
  nativeOverlayAd = isLoaded ? std::move(ad) : nullptr;
  if (error) {
    Log::Error("(AdNetworks) ADMOB: Native Overlay ad failed to load an ad  with error: {}", error->Text());
  } else if (!isLoaded) {
    Log::Error(
        "(AdNetworks) ADMOB: Unexpected error: Native Overlay ad load event  fired with null ad and null "
        "error.");
  } else {
    Log::Info("(AdNetworks) ADMOB: Native Overlay ad loaded with response : {}",
              nativeOverlayAd->ResponseInfo());
    nativeOverlayAd->SetHandlers(MakeHandlers());
    RenderNativeAd();
  }
}

admob::Handlers AdmobNative::MakeHandlers() {
  admob::Handlers on;
  on.paid =
      Queued(*this, [](auto paid) { Report(fmt::format("paid {} {}.", paid.value, paid.currencyCode)); });
  on.impression = Queued(*this, [] { Report("recorded an impression."); });
  on.clicked = Queued(*this, [] { Report("was clicked."); });
  on.opened = Queued(*this, [] { Report("full screen content opened."); });
  on.closed = Queued(*this, [this] {
    Report("Closed");
    isLoaded = false;
    RequestNewAd();
  });
  return on;
}

void AdmobNative::RenderNativeAd() {
  if (!nativeOverlayAd) return;
  // "medium" names one of AdMob's own native templates. Style fields that aren't listed here keep
  // their defaults.
  const admob::NativeStyle style{
      .templateId = "medium",
      .mainBackground = Rgb(0xff0000),
      .callToAction = {.background = Rgb(0x00ff00), .color = kWhite, .fontSize = 9, .bold = true},
  };
  nativeOverlayAd->Render(style, admob::Position::Bottom);
}

// False means that nothing was shown. Unlike AdmobHandler::ShowNative, this method doesn't ask for
// a new ad in that case.
bool AdmobNative::ShowNativeAd() {
  if (!nativeOverlayAd) return false;
  if (!isLoaded) {
    Log::Info("(AdNetworks) ADMOB: Native is not ready yet.");
    return false;
  }
  Report("showing");
  nativeOverlayAd->Show();
  return true;
}

void AdmobNative::HideNativeAd() {
  if (!nativeOverlayAd) return;
  Report("hiding");
  // The overlay and its loaded flag are kept, so it can be shown again without another load.
  nativeOverlayAd->Hide();
}

void AdmobNative::DestroyNativeAdObject() {
  if (!nativeOverlayAd) return;
  nativeOverlayAd->Destroy();
  // With the pointer gone, showing, hiding and rendering do nothing until the next load succeeds,
  // and a second destroy returns early.
  nativeOverlayAd.reset();
  isLoaded = false;
}

}  // namespace KorvelRemoteAds
