/*
 * Plays the life of the test ads. A full-screen ad opens a FullScreenCard, while banners and
 * native ads fill a BannerCard whose click opens a landing page as a full-screen card. The cards'
 * callbacks hold the shared handlers and not the ad, so they still work after the ad object is
 * gone.
 */
#include "backends/local/LocalAdMobAds.h"

#include <array>

#include "backends/local/FullScreenCard.h"

namespace local {
namespace {

constexpr const char* kNetwork = "AdMob";
constexpr int kNoFill = 3;
constexpr int kCouldNotShow = 1;

Vec2 AnchorOf(admob::Position position) {
  using namespace anchors;
  constexpr std::array kByPosition{kTop, kBottom, kTopLeft, kTopRight, kBottomLeft, kBottomRight, kMiddle};
  // Indexed by the number of the position: 0 gives the top anchor and 1 the bottom, so the list
  // must keep the enum's order.
  return kByPosition.at(static_cast<size_t>(position));
}

const char* TitleOf(admob::Format format) {
  if (format == admob::Format::AppOpen) return "App open";
  return format == admob::Format::Rewarded ? "Rewarded" : "Interstitial";
}

void CountImpression(const admob::Handlers& on) {
  // In millionths of the currency unit: 1000 / 1,000,000 = 0.001 USD.
  constexpr int64_t kTenthOfACent = 1000;
  Deliver(on.impression);
  Deliver(on.paid, admob::PaidValue{kTenthOfACent, "USD"});
}

/// What a click on a banner or a native ad does.
std::function<void()> OpensLandingPage(std::shared_ptr<admob::Handlers> on) {
  return [on] {
    Deliver(on->clicked);
    const auto closed = [on] { Deliver(on->closed); };
    // While another card is open, the click is reported but neither opened nor closed follows.
    if (FullScreenCard::Open({kNetwork, "Landing page", nullptr, closed})) Deliver(on->opened);
  };
}

}  // namespace

admob::MaybeError LoadError(Outcome outcome) {
  if (outcome == Outcome::Abandon) return std::nullopt;
  return admob::Error{kNoFill, "No ad to serve."};
}

void AdMobFullScreen::Show(std::function<void(admob::Reward)> earned) {
  FullScreenCard::Showing showing{kNetwork, TitleOf(format_), nullptr, [on = on_] { Deliver(on->closed); }};
  if (format_ == admob::Format::Rewarded)
    showing.earned = [earned] { Deliver(earned, admob::Reward{"Reward", 1}); };

  // fresh is taken now, before spent_ is set below; asked inside a delayed answer, CanShow would
  // be false every time.
  Conditions::Run(Step::AdmobShow, [on = on_, showing, fresh = CanShow()](Outcome outcome) {
    // Open comes last in the test, so no card appears for an ad that is already known to fail.
    if (!fresh || outcome != Outcome::Succeed || !FullScreenCard::Open(showing)) {
      return Deliver(on->failedToOpen, admob::Error{kCouldNotShow, "The ad could not be shown."});
    }
    Deliver(on->opened);
    CountImpression(*on);
  });
  spent_ = true;
}

AdMobBanner::AdMobBanner(admob::BannerSize size, admob::Position position) {
  const bool standard = size == admob::BannerSize::Standard;
  card_.look = {kNetwork, standard ? "Banner" : "Medium rectangle",
                standard ? BannerCard::kStandardSize : BannerCard::kRectangleSize, AnchorOf(position)};
}

void AdMobBanner::Load() {
  // The answer may come after the caller has let go of the banner, so keepAlive holds it.
  // shared_from_this needs a banner owned by a shared_ptr, as CreateBanner makes it.
  Conditions::Run(Step::AdmobLoad, [this, keepAlive = shared_from_this()](Outcome outcome) {
    // A banner destroyed during the delay gets no card and no callbacks.
    if (destroyed_) return;
    if (outcome != Outcome::Succeed) return Deliver(on_->loadFailed, LoadError(outcome));
    card_.Fill(OpensLandingPage(on_));
    Deliver(on_->loaded);
    CountImpression(*on_);
  });
}

void AdMobNative::Render(const admob::NativeStyle& style, admob::Position position) {
  if (destroyed_) return;
  const auto& action = style.callToAction;
  card_.look = {
      .network = kNetwork,
      .format = "Native",
      .size = style.templateId == "medium" ? BannerCard::kRectangleSize : BannerCard::kStandardSize,
      .anchor = AnchorOf(position),
      .background = style.mainBackground,
      .linkBackground = action.background,
      .linkColor = action.color,
      .linkStyle = {action.bold ? Font::Bold : Font::Body, static_cast<float>(action.fontSize)},
  };
  card_.Fill(OpensLandingPage(on_));
  // Each Render counts as a new impression, also on the same ad.
  CountImpression(*on_);
}

}  // namespace local
