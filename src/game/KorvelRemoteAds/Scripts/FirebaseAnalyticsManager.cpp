/*
 * Sends one paid impression to Firebase as an ad_impression event.
 */
#include "game/KorvelRemoteAds/Scripts/FirebaseAnalyticsManager.h"

#include "platform/core/Backend.h"
#include "platform/services/FirebaseAnalytics.h"

namespace KorvelRemoteAds {

void FirebaseAnalyticsManager::LogAdImpressionEvent(const std::string& adPlatform,
                                                    const std::string& adSource,
                                                    const std::string& adUnitName,
                                                    const std::string& adFormat, double revenue) {
  // The revenue stays a number and the currency is always USD, so callers must pass dollars: 0.002
  // is sent as a value of 0.002 USD, with no conversion or rounding here.
  const std::vector<FirebaseAnalytics::Parameter> parameters = {
      {"ad_platform", adPlatform}, {"ad_source", adSource}, {"ad_unit_name", adUnitName},
      {"ad_format", adFormat},     {"value", revenue},      {"currency", "USD"},
  };
  Backend<FirebaseAnalytics>::Get().LogEvent("ad_impression", parameters);
}

}  // namespace KorvelRemoteAds
