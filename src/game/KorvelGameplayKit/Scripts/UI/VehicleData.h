// A vehicle of the store's second panel: its picture, its grades and its lock.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/Sprite.h"

namespace Korvel {

enum class VehicleStatus : int32_t { LOCKED, UNLOCKED };

struct VehicleData {
  enum class VehicleStatesValues : int32_t { Low, Medium, High };

  /// The key of the saved status; empty until `InIt`.
  std::string VEHICLE_STATUS_PREFS = {};
  std::string vehicleName = {};
  int vehicleIndex = 0;
  Sprite vehicleSprite = {};
  VehicleStatus status = VehicleStatus::LOCKED;
  VehicleStatesValues acceleration = VehicleStatesValues::Low;
  VehicleStatesValues handling = VehicleStatesValues::Low;
  VehicleStatesValues power = VehicleStatesValues::Low;
  float speed = 0;

  /// Loads the saved status.
  void InIt();
  void UpdateVehicleStatus(VehicleStatus newStatus);
};

}  // namespace Korvel
