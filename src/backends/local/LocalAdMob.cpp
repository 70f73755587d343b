/*
 * Answers the AdMob calls with test ads and counts what was requested. Loads, initialization and
 * the inspector take their outcome and delay from Conditions::Run. Their callbacks, like those of
 * the app-state listeners, go through Deliver, which runs them on another thread while the caller
 * waits; RunOnNextUpdate posts to MainQueue instead.
 */
#include "backends/local/LocalAdMob.h"

#include <fmt/core.h>

#include <array>

#include "backends/local/LocalAdMobAds.h"
#include "backends/local/Sheet.h"
#include "platform/application/Application.h"
#include "platform/services/MainQueue.h"

namespace local {

LocalAdMob::LocalAdMob() {
  Application::OnPauseChanged().Add(this, [this](bool paused) {
    const auto state = paused ? admob::AppState::Background : admob::AppState::Foreground;
    for (const auto& [key, listener] : appStateListeners_) Deliver(listener, state);
  });
}

void LocalAdMob::RunOnNextUpdate(std::function<void()> action) { MainQueue::Post(std::move(action)); }

void LocalAdMob::Initialize(std::function<void(admob::InitializationStatus)> ended) {
  using State = admob::InitializationStatus::State;
  // Abandon counts as a failure here: ended is still called, with the adapter marked not ready.
  // Only Hang leaves the caller without an answer.
  Conditions::Run(Step::AdmobInitialize, [ended](Outcome outcome) {
    const bool ready = outcome == Outcome::Succeed;
    Deliver(ended, admob::InitializationStatus{{{"Local test ads", ready ? State::Ready : State::NotReady}},
                                               ready ? "ready" : "no adapter is ready"});
  });
}

std::string LocalAdMob::TestUnitId(admob::Format format) const {
  // Indexed by the number of the format, so the order must be that of the enum; at() throws for a
  // number beyond the list.
  constexpr std::array kByFormat{"test-app-open", "test-interstitial", "test-rewarded", "test-banner",
                                 "test-native"};
  return kByFormat.at(static_cast<size_t>(format));
}

void LocalAdMob::OpenAdInspector(std::function<void(admob::MaybeError)> closed) {
  Conditions::Run(Step::AdmobInspector, [this, closed](Outcome outcome) {
    if (outcome != Outcome::Succeed) return Deliver(closed, admob::Error{0, "The inspector could not open."});
    // Built when the step answers, so requests made during the delay are in it.
    std::string report = requests_.empty() ? "No ad has been requested." : "";
    for (const auto& [unit, count] : requests_) report += fmt::format("{}: requested {} x\n", unit, count);
    Sheet::Message("AdMob ad inspector", report, [closed] { Deliver(closed, std::nullopt); }).Open();
  });
}

template <class Kind>
void LocalAdMob::Load(const std::string& unitId, std::shared_ptr<Kind> ad, admob::Loaded<Kind> loaded) {
  // Counted before the outcome is known, so failed and hanging loads show up in the inspector too.
  ++requests_[unitId];
  Conditions::Run(Step::AdmobLoad, [ad, loaded](Outcome outcome) {
    // An abandoned load gives neither an ad nor an error, so the receiver has to allow for both
    // being empty.
    if (outcome != Outcome::Succeed) return Deliver(loaded, nullptr, LoadError(outcome));
    Deliver(loaded, ad, std::nullopt);
  });
}

void LocalAdMob::LoadFullScreen(admob::Format format, const std::string& unitId,
                                admob::Loaded<admob::FullScreenAd> loaded) {
  Load<admob::FullScreenAd>(unitId, std::make_shared<AdMobFullScreen>(format), std::move(loaded));
}

// A test card has neither media nor an ad-choices icon for the options to arrange.
void LocalAdMob::LoadNative(const std::string& unitId, admob::NativeOptions /*options*/,
                            admob::Loaded<admob::NativeOverlay> loaded) {
  Load<admob::NativeOverlay>(unitId, std::make_shared<AdMobNative>(), std::move(loaded));
}

std::shared_ptr<admob::BannerView> LocalAdMob::CreateBanner(const std::string& unitId, admob::BannerSize size,
                                                            admob::Position position) {
  // Counted once per banner; its later Load calls do not pass through here.
  ++requests_[unitId];
  return std::make_shared<AdMobBanner>(size, position);
}

void LocalAdMob::SubscribeAppState(const void* key, std::function<void(admob::AppState)> listener) {
  appStateListeners_.emplace_back(key, std::move(listener));
}

void LocalAdMob::UnsubscribeAppState(const void* key) {
  // Removes all entries of the key, since one key may have subscribed more than once.
  std::erase_if(appStateListeners_, [key](const auto& entry) { return entry.first == key; });
}

}  // namespace local
