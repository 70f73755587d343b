/*
 * Supplies unit ids and logs payments for the wrappers. The manager must exist before they are set
 * up, and switching test ads later doesn't change ids already handed out.
 */
#include "game/KorvelRemoteAds/Scripts/Admob/AdmobSupport.h"

#include "game/KorvelRemoteAds/Scripts/AdNetworks.h"
#include "platform/core/Log.h"

namespace KorvelRemoteAds {

std::string AdmobUnitID(const std::string& ownId, admob::Format format) {
  return AdNetworks::Instance()->enableTestAds ? AdmobSdk().TestUnitId(format) : ownId;
}

void LogAdmobPaid(const std::string& name, const admob::PaidValue& paid) {
  Log::Info("(AdNetworks) ADMOB: {}: paid {} {}.", name, paid.value, paid.currencyCode);
}

}  // namespace KorvelRemoteAds
