// What all of AppLovin's wrappers need.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Backend.h"
#include "platform/core/Log.h"
#include "platform/services/AppLovinMax.h"

namespace KorvelRemoteAds {

/// What a wrapper holds until it is set up.
inline constexpr const char* kPlaceholderUnitID = "YOUR_ANDROID_AD_UNIT_ID";

inline applovin::Sdk& MaxSdk() { return Backend<applovin::Sdk>::Get(); }

/// False, with an error that names the format, when there is no id to load.
inline bool RequireMaxUnitID(const std::string& unitId, std::string_view formatName) {
  if (unitId.empty()) Log::Error("(AdNetworks) Applovin {}: ID is missing!", formatName);
  return !unitId.empty();
}

/// Loads an ad of the format for the unit; without an id, says so under `formatName` and loads nothing.
inline void LoadMaxUnit(applovin::Format format, const std::string& unitId, std::string_view formatName) {
  if (RequireMaxUnitID(unitId, formatName)) MaxSdk().Load(format, unitId);
}

/// Shows the unit's ad when the SDK has one ready, and says in the log which it was: `what` is how the
/// line begins. The answer is whether it was ready.
inline bool ShowMaxUnitIfReady(applovin::Format format, const std::string& unitId, std::string_view what) {
  const bool ready = MaxSdk().IsReady(format, unitId);
  Log::Info("{} is {}", what, ready ? "ready and showing." : "not ready yet.");
  if (ready) MaxSdk().Show(format, unitId);
  return ready;
}

/// Subscribes `owner` to say in the log whether the full-screen ad that the log calls `ad` has loaded.
inline void ReportMaxLoads(applovin::Notifications& on, Tracked* owner, std::string_view name) {
  // The handlers outlive the call, so they keep a copy of the name.
  on.loaded.Add(owner, [ad = std::string(name)](const auto&) {
    Log::Info("(AdNetworks) APPLOVIN: {} is ((( ready ))) for you to show.", ad);
  });
  on.loadFailed.Add(owner, [ad = std::string(name)](const auto& error) {
    Log::Info("(AdNetworks) APPLOVIN: {} is ((( NOT ready ))) for you to show.\n {}", ad,
              error.adLoadFailureInfo);
  });
}

}  // namespace KorvelRemoteAds
