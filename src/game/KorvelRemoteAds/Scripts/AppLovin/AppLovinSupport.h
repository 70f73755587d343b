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

}  // namespace KorvelRemoteAds
