/*
 * Chooses the store link by running platform first; `targetPlatform` matters on Android only,
 * where anything but Google Play gets the Amazon link.
 */
#include "game/KorvelGameplayKit/Scripts/Social/GameSettings.h"

#include "platform/application/Application.h"

namespace Korvel {

const std::string& GameSettings::GetRateUsURL() const {
  if (Application::Platform() != RuntimePlatform::Android) return rateusURLIOS;
  return targetPlatform == TargetPlatform::GooglePlay ? rateusURLAndroid : rateusURLAmazon;
}

}  // namespace Korvel
