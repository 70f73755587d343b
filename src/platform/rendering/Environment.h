// The sky, the sun and the air of a scene.
#pragma once

#include <functional>
#include <memory>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

/// The defaults are a fair day.
struct Atmosphere {
  Color zenith = Rgb(0x3f86dc);
  /// Also the colour of the haze.
  Color horizon = Rgb(0xc4dcee);
  /// Added to the sky and the haze around the sun.
  Color glow = Rgb(0x302408);
  /// A unit vector.
  Vec3 towardSun{-0.55f, 0.67f, -0.5f};
  Color sunlight = Rgb(0xa89a7c);
  /// The light on a face that looks up, and on one that looks down, with or without sun.
  Color skyLight = Rgb(0x8c9cb8);
  Color groundLight = Rgb(0x6c6c5c);
  float ambientIntensity = 1;
  /// The distance at which the haze has half hidden a thing.
  float hazeDistance = 900;
  /// What a shadow multiplies the ground by.
  Color shadow = Rgb(0x93a0b8);

  /// The light on a face, as lit materials get it: for baking scenery that matches them.
  Vec3 LightOn(Vec3 normal, float sunShare = 1) const {
    const Vec3 ambient = glm::mix(Vec3(groundLight), Vec3(skyLight), normal.y * 0.5f + 0.5f);
    return ambient * ambientIntensity +
           Vec3(sunlight) * (sunShare * std::max(glm::dot(normal, towardSun), 0.0f));
  }
};

/// The one enabled last holds for every camera that has no atmosphere of its own.
class Environment final : public Component {
 public:
  /// Null when the scene has none.
  static const Environment* Current();

  Atmosphere atmosphere;
  /// The height of the ground that shadows fall on, at (x, z). Without it there are no shadows.
  std::function<float(float x, float z)> groundHeight;

 protected:
  void OnEnable() override { seat_.Take(*this); }
  void OnDisable() override { seat_.Leave(); }

 private:
  Roster<Environment>::Seat seat_;
};
