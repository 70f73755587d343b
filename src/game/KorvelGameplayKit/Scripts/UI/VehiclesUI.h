// The card of the vehicle panel, which shows one vehicle at a time.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

class Button;
class Image;
class Text;

namespace Korvel {

struct VehicleData;

class VehiclesUI : public Component {
 public:
  static constexpr std::string_view SELECTED_VEHICLE = "SELECTED_VEHICLE";

  /// The last unlocked vehicle that was on the card. It is not saved.
  int SelectedVehicleIndex = 0;
  std::vector<std::shared_ptr<VehicleData>> allVehiclesData;
  Ref<Image> VehicleViewRender;
  Ref<Text> vehicleNameText;
  /// Shown only for an unlocked vehicle.
  Ref<Button> EquipButton;
  Ref<Text> accelerationTxt, handelingTxt, powerTxt;

  void ToggleVehicles(const VehicleData& currentVehicle);

 protected:
  void OnEnable() override;
};

}  // namespace Korvel
