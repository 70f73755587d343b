// Switches the store between its weapons and its vehicle panel.
#pragma once

#include "game/KorvelGameplayKit/Utils/Singleton.h"

class Button;

namespace Korvel {

class VehiclesUI;

class StoreUIElements : public Singleton<StoreUIElements> {
 public:
  Ref<VehiclesUI> _vehiclesUI;
  /// The rest of the store screen.
  Ref<SceneObject> OtherUI;
  Ref<Button> vehicleButton;

  void EnableVehiclesUI() { ShowVehicles(true); }
  /// The way back to the weapons.
  void DisableVehiclesUI() { ShowVehicles(false); }

 protected:
  void OnFirstFrame() override;

 private:
  void ShowVehicles(bool show);
};

}  // namespace Korvel
