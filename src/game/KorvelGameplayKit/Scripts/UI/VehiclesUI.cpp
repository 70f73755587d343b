/*
 * Fills the vehicle card, either with the saved choice when the panel opens or with the vehicle
 * just clicked. Both go through `ToggleVehicles`, which also decides whether the vehicle can be
 * equipped.
 */
#include "game/KorvelGameplayKit/Scripts/UI/VehiclesUI.h"

#include <array>

#include "game/KorvelGameplayKit/Scripts/UI/VehicleData.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Korvel {
namespace {

const char* NameOf(VehicleData::VehicleStatesValues grade) {
  constexpr std::array kNames{"Low", "Medium", "High"};
  return kNames.at(static_cast<size_t>(grade));
}

}  // namespace

void VehiclesUI::OnEnable() {
  const int saved = Prefs::GetInt(SELECTED_VEHICLE);
  // A saved index that no longer fits, say 5 in a list of four, falls back to 0. The list must not
  // be empty, or `at` throws below.
  SelectedVehicleIndex = saved >= 0 && saved < std::ssize(allVehiclesData) ? saved : 0;
  ToggleVehicles(*allVehiclesData.at(SelectedVehicleIndex));
}

void VehiclesUI::ToggleVehicles(const VehicleData& currentVehicle) {
  VehicleViewRender->sprite = currentVehicle.vehicleSprite;
  vehicleNameText->text = currentVehicle.vehicleName;
  accelerationTxt->text = NameOf(currentVehicle.acceleration);
  handelingTxt->text = NameOf(currentVehicle.handling);
  powerTxt->text = NameOf(currentVehicle.power);
  const bool unlocked = currentVehicle.status == VehicleStatus::UNLOCKED;
  EquipButton->Object().SetActive(unlocked);
  // Looking at a locked vehicle leaves the selection where it was.
  if (unlocked) SelectedVehicleIndex = currentVehicle.vehicleIndex;
}

}  // namespace Korvel
