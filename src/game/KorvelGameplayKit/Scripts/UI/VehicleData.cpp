/*
 * Keeps a vehicle's lock in the preferences under a key made from its name, so `InIt` must run
 * before any update, and renaming a vehicle loses its saved status.
 */
#include "game/KorvelGameplayKit/Scripts/UI/VehicleData.h"

#include "platform/prefs/Prefs.h"

namespace Korvel {

void VehicleData::InIt() {
  VEHICLE_STATUS_PREFS = vehicleName + "_STATUS_";
  if (Prefs::Has(VEHICLE_STATUS_PREFS)) {
    status = static_cast<VehicleStatus>(Prefs::GetInt(VEHICLE_STATUS_PREFS));
  } else {
    UpdateVehicleStatus(VehicleStatus::LOCKED);
  }
}

void VehicleData::UpdateVehicleStatus(VehicleStatus newStatus) {
  status = newStatus;
  Prefs::SetInt(VEHICLE_STATUS_PREFS, static_cast<int>(status));
}

}  // namespace Korvel
