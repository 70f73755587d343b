// The store's second page: the vehicles, one at a time on a card.
#pragma once

#include "content/ui/Widgets.h"
#include "game/KorvelGameplayKit/Scripts/UI/VehiclesUI.h"

namespace content {

/// It starts hidden. `leave` is the way back to the weapons.
Korvel::VehiclesUI& AddVehiclePanel(SceneObject& canvas, const Action& leave);

}  // namespace content
