/*
 * Shows a vehicle's picture on its list entry and makes a click put it on the card; `_vehicleData`
 * must be set before the first frame, when this is wired up.
 */
#include "game/KorvelGameplayKit/Scripts/UI/VehicleUIButton.h"

#include "game/KorvelGameplayKit/Scripts/UI/StoreUIElements.h"
#include "game/KorvelGameplayKit/Scripts/UI/VehicleData.h"
#include "game/KorvelGameplayKit/Scripts/UI/VehiclesUI.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Korvel {

void VehicleUIButton::Initialize() {
  icon->sprite = _vehicleData->vehicleSprite;
  Object().Get<Button>()->onClick.Add(
      this, [this] { StoreUIElements::Instance()->_vehiclesUI->ToggleVehicles(*_vehicleData); });
}

}  // namespace Korvel
