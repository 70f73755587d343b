// One stat bar of the store, and the figures that the bars show.
#pragma once

#include <array>

#include "platform/core/Ref.h"

class Slider;

namespace Korvel {

struct WeaponInfo {
  /// Each in 0..1.
  struct Stats {
    float accuracy;
    float fireRate;
    float zooming;
    float damage;
  };

  /// One row for each weapon, in the hub's order.
  static constexpr auto weaponsData = std::to_array<Stats>({
      {0.45f, 0.25f, 0.3f, 5 / 18.0f},
      {0.8f, 0.25f, 0.4f, 7 / 18.0f},
      {0.8f, 0.5f, 0.6f, 10 / 18.0f},
      {0.6f, 0.65f, 0.3f, 12 / 18.0f},
      {0.7f, 0.7f, 0.4f, 12 / 18.0f},
      {0.8f, 0.825f, 0.45f, 14 / 18.0f},
      {1, 0.6f, 1, 18 / 18.0f},
      {0.6f, 0.8f, 0.5f, 15 / 18.0f},
      {0.7f, 1, 0.4f, 10 / 18.0f},
      {0.75f, 0.6f, 0.4f, 15 / 18.0f},
      {0.8f, 0.7f, 0.55f, 13 / 18.0f},
  });

  Ref<Slider> weaponSlider;
};

}  // namespace Korvel
