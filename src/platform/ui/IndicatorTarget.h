// Marks its object for the `OffscreenIndicator`, for as long as this component is live.
#pragma once

#include "platform/scene/SceneObject.h"

class IndicatorTarget : public Component {
 public:
  /// How far above the object's origin the marker points, in world units.
  float height = 2;

  float GetDistanceFromCamera(Vec3 cameraPosition) const {
    return Distance(cameraPosition, Object().Position());
  }

 protected:
  void OnEnable() override { seat_.Take(*this); }
  void OnDisable() override { seat_.Leave(); }

 private:
  Roster<IndicatorTarget>::Seat seat_;
};
