/*
 * Makes the surroundings of a run good or bad, drawing each choice from the caller's random
 * numbers. One function writes a remote values file into the data folder, which has to happen
 * before a start. The others change shared service conditions and the host's network state;
 * troubles can pile up over several calls until they are cleared, which leaves the written file
 * alone.
 */
#include "tools/monkey/Weather.h"

#include <fmt/core.h>

#include <array>

#include "backends/headless/HeadlessHost.h"
#include "backends/local/Conditions.h"
#include "backends/local/LocalRemoteConfig.h"
#include "platform/application/Files.h"

namespace Weather {
namespace {

using local::Outcome;
using local::Step;
namespace Conditions = local::Conditions;

constexpr int kStepCount = static_cast<int>(Step::Count);

// The second entry breaks off after its colon, so it is not valid JSON. The fourth parses, but
// gives "placements" as a string where the last has an object.
constexpr std::array kRemoteValues{
    "{}",
    "{\"show_all_ads\": ",
    R"({"show_all_ads": false, "rewarded_order": "admob"})",
    R"({"require_internet": true, "banner_order": "", "rewarded_order": "admob,applovin", "placements": "?"})",
    // An ad wherever there can be one.
    R"({"placements": {
         "mainMenu":       {"enabled": true, "levelToStartFrom": 1, "skipLevel": 1},
         "levelSelection": {"enabled": true, "levelToStartFrom": 1, "skipLevel": 1},
         "pause":          {"enabled": true, "levelToStartFrom": 1, "skipLevel": 1},
         "levelEnd":       {"enabled": true, "levelToStartFrom": 1, "skipLevel": 1},
         "idleTime":       {"enabled": true, "levelToStartFrom": 1, "adWaitTime": 6}}})",
};

}  // namespace

void ServeRemoteValues(const std::filesystem::path& dataFolder, Rng& rng) {
  const auto error =
      Files::Write(dataFolder / local::LocalRemoteConfig::kServerFile, rng.Pick(kRemoteValues));
  if (error) throw std::system_error(error);
}

std::string Worsen(Rng& rng) {
  // Drawn before the case is known, so cases that ignore it still use up a random number. Moving
  // it would change what a given seed does.
  const int step = rng.Range(0, kStepCount);
  switch (rng.Range(0, 8)) {
    case 0: Conditions::ExpireAds(); return "the ads expire";
    case 1: HeadlessHost::Current().reachability = Reachability::NotReachable; return "the network goes";
    case 2: Conditions::SetGamesServiceSupported(false); return "the games service goes";
    case 3:
    case 4:
      Conditions::SetDelay(static_cast<Step>(step), rng.Range(0.5f, 12.0f));
      return fmt::format("service step {} comes late", step);
    // Takes every draw from 5 up, so outright failures share the larger part of the range.
    default: {
      constexpr std::array kBad{Outcome::Fail, Outcome::Abandon, Outcome::Hang};
      Conditions::Set(static_cast<Step>(step), rng.Pick(kBad));
      return fmt::format("service step {} goes wrong", step);
    }
  }
}

void Clear() {
  Conditions::Reset();
  // Worsen sets this on the host and not through Conditions, so it is put back separately.
  HeadlessHost::Current().reachability = Reachability::LocalNetwork;
}

}  // namespace Weather
