/*
 * Hooks the vehicle button to a single switch that shows either the vehicle panel or the other UI
 * and hides its counterpart.
 */
#include "game/KorvelGameplayKit/Scripts/UI/StoreUIElements.h"

#include "game/KorvelGameplayKit/Scripts/UI/VehiclesUI.h"
#include "platform/ui/Button.h"

namespace Korvel {

void StoreUIElements::OnFirstFrame() { vehicleButton->onClick.Add(this, &StoreUIElements::EnableVehiclesUI); }

void StoreUIElements::ShowVehicles(bool show) {
  _vehiclesUI->Object().SetActive(show);
  OtherUI->SetActive(!show);
}

}  // namespace Korvel
