/*
 * Plays the part of the ad network with cards drawn by the game itself. A request passes through
 * `Conditions::Run`, whose outcome decides between success and failure, and the result goes out
 * through the events of the ad's format. Full-screen ads are kept in `ready_` from `Load` until
 * `Show` uses them up, while banners and rectangles live in `views_` from `CreateView` to
 * `DestroyView`. Events are queued and state is changed at once, so a listener finds the state
 * already up to date.
 */
#include "backends/local/LocalMax.h"

#include <fmt/core.h>

#include "backends/local/FullScreenCard.h"
#include "backends/local/Sheet.h"
#include "platform/core/Strings.h"
#include "platform/services/MainQueue.h"

namespace local {
namespace {

constexpr const char* kNetwork = "AppLovin MAX";

struct FormatFacts {
  const char* title;
  const char* code;
  double revenue;
};

const FormatFacts& FactsOf(applovin::Format format) {
  // Indexed by the value of the format, so the rows must keep the order of the enum. A value past
  // the end throws from `at`.
  static constexpr std::array<FormatFacts, applovin::kFormats.size()> kFacts{{
      {"App open", "APPOPEN", 0.004},
      {"Banner", "BANNER", 0.0002},
      {"Medium rectangle", "MREC", 0.0005},
      {"Interstitial", "INTER", 0.006},
      {"Rewarded", "REWARDED", 0.012},
  }};
  return kFacts.at(static_cast<size_t>(format));
}

applovin::AdInfo InfoOf(applovin::Format format, const std::string& unitId) {
  return {"Local test ads", unitId, FactsOf(format).code, FactsOf(format).revenue, "Local"};
}

Vec2 AnchorOf(applovin::Position position) {
  using namespace anchors;
  // In the order of `applovin::Position`, as the value is the index; reordering either one alone
  // would misplace views.
  constexpr std::array kByPosition{kTopLeft,        kTop,        kTopRight, kMiddle,     kLeft,
                                   anchors::kRight, kBottomLeft, kBottom,   kBottomRight};
  return kByPosition.at(static_cast<size_t>(position));
}

/// Raises `event` in the next frame, never inside the call that caused it.
template <class Notification, class... Arguments>
void Announce(Notification& event, Arguments... arguments) {
  // The arguments are copied into the task but the event is held by reference, so its owner must
  // outlive the queue's tasks.
  MainQueue::Post([&event, arguments...] { event.Raise(arguments...); });
}

}  // namespace

void LocalMax::Initialize() {
  Conditions::Run(Step::MaxInitialize, [this](Outcome outcome) {
    using Geography = applovin::Configuration::Geography;
    const bool success = outcome == Outcome::Succeed;
    Announce(initialized, applovin::Configuration{success, success ? Geography::Other : Geography::Unknown});
  });
}

void LocalMax::ShowConsentFlow(std::function<void(std::optional<std::string> error)> ended) {
  Conditions::Run(Step::MaxConsent, [ended](Outcome outcome) {
    // A failure ends the flow at once with a text. Otherwise `ended` waits for the sheet to be
    // closed and gets no error.
    if (outcome != Outcome::Succeed) return ended("The consent form is not available.");
    const char* text = "Test ads use no personal data, so there is nothing to agree to.";
    Sheet::Message("Privacy choices", text, [ended] { ended(std::nullopt); }).Open();
  });
}

void LocalMax::ShowMediationDebugger() {
  std::string report = requests_.empty() ? "No ad has been requested." : "";
  for (const auto& [unit, count] : requests_) report += fmt::format("{}: requested {} x\n", unit, count);
  Sheet::Message("MAX mediation debugger", report).Open();
}

void LocalMax::Request(const Unit& unit, std::function<void()> loaded) {
  // Counted before the outcome is known, so failed requests show in the debugger too. The key is
  // the id alone: two formats with the same id share one count.
  ++requests_[unit.second];
  Conditions::Run(Step::MaxLoad, [this, unit, loaded](Outcome outcome) {
    const auto& [format, id] = unit;
    // Real ids are lower case, which tells them from a placeholder that nobody filled in.
    const bool known = id == ToLower(id);
    // An id such as "YOUR_UNIT_ID" differs from its lower-case form and fails whatever the
    // outcome; "ab12cd" passes this test.
    if (!known || outcome != Outcome::Succeed) {
      return Announce(On(format).loadFailed,
                      applovin::ErrorInfo{id, known ? "No ad to serve." : "No such unit."});
    }
    // The event is only queued here, so `loaded` runs first and a listener that calls `IsReady` at
    // once finds the ad.
    Announce(On(format).loaded, InfoOf(format, id));
    loaded();
  });
}

void LocalMax::Load(Format format, const std::string& unitId) {
  const Unit unit{format, unitId};
  // The batch is read when the load ends, not when it was asked for.
  Request(unit, [this, unit] { ready_[unit] = Conditions::AdBatch(); });
}

bool LocalMax::IsReady(Format format, const std::string& unitId) const {
  const auto found = ready_.find({format, unitId});
  // An ad is good only for the batch it came in: one stored under batch 3 stops being ready once
  // the current batch is 4, though its entry stays.
  return found != ready_.end() && found->second == Conditions::AdBatch();
}

void LocalMax::Show(Format format, const std::string& unitId) {
  const Unit unit{format, unitId};
  // Read before the entry is erased. The ad is used up by the attempt, even if showing it then
  // fails, so each showing needs a new load.
  const bool ready = IsReady(format, unitId);
  ready_.erase(unit);
  Conditions::Run(Step::MaxShow, [this, unit, ready](Outcome outcome) {
    Present(unit, ready && outcome == Outcome::Succeed);
  });
}

void LocalMax::Present(const Unit& unit, bool possible) {
  const auto& [format, id] = unit;
  auto& on = On(format);
  const applovin::AdInfo ad = InfoOf(format, id);

  FullScreenCard::Showing showing{kNetwork, FactsOf(format).title, nullptr,
                                  [&on, ad] { Announce(on.hidden, ad); }};
  // Only this format gets an `earned` callback; for the others it stays null and no reward can be
  // announced.
  if (format == Format::Rewarded) {
    showing.earned = [&on, ad] { Announce(on.rewardReceived, applovin::Reward{"Reward", 1}, ad); };
  }
  if (!possible || !FullScreenCard::Open(showing)) {
    return Announce(on.displayFailed, applovin::ErrorInfo{id, "The ad could not be shown."}, ad);
  }
  // Queued in this order, so listeners hear of the showing before the revenue.
  Announce(on.displayed, ad);
  Announce(on.revenuePaid, ad);
}

void LocalMax::CreateView(Format format, const std::string& unitId, applovin::Position position) {
  const Unit unit{format, unitId};
  const Vec2 size = format == Format::Banner ? BannerCard::kStandardSize : BannerCard::kRectangleSize;
  // The look is set before the request, so the background and visibility can be changed while the
  // ad is still loading.
  views_[unit].look = {kNetwork, FactsOf(format).title, size, AnchorOf(position)};

  Request(unit, [this, unit, &on = On(format), ad = InfoOf(format, unitId)] {
    // Looked up again, since the view may have been destroyed while the ad was loading. In that
    // case no revenue is announced.
    BannerCard* view = FindView(unit);
    if (!view) return;
    view->Fill([&on, ad] {
      Announce(on.clicked, ad);
      FullScreenCard::Open({kNetwork, "Landing page", nullptr, [] {}});
    });
    Announce(on.revenuePaid, ad);
  });
}

void LocalMax::SetViewBackground(Format format, const std::string& unitId, Color color) {
  if (BannerCard* view = FindView({format, unitId})) view->look.background = color;
}

void LocalMax::SetViewVisible(Format format, const std::string& unitId, bool visible) {
  if (BannerCard* view = FindView({format, unitId})) view->SetVisible(visible);
}

void LocalMax::DestroyView(Format format, const std::string& unitId) {
  if (BannerCard* view = FindView({format, unitId})) view->Clear();
  views_.erase({format, unitId});
}

BannerCard* LocalMax::FindView(const Unit& unit) {
  // The pointer stays good while other views come and go, but not past the erasing of this one.
  const auto found = views_.find(unit);
  return found == views_.end() ? nullptr : &found->second;
}

}  // namespace local
