// A lamp that adds to the sun on lit materials. Each mesh takes the few that matter most to it.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Layer.h"

enum class LightType {
  Point,
  Directional,  ///< Shines along its object's +Z from infinitely far.
};

class Light final : public Component {
 public:
  LightType type = LightType::Point;
  Color color = kWhite;
  float intensity = 1;
  /// Where a point light has faded to nothing.
  float range = 10;
  /// The layers that it falls on.
  LayerMask cullingMask = kAllLayers;

 protected:
  void OnEnable() override { seat_.Take(*this); }
  void OnDisable() override { seat_.Leave(); }

 private:
  Roster<Light>::Seat seat_;
};
