// Lays a level out on its land: finds places that are dry and in the hunter's sight, and keeps the trees
// and rocks out of the way. Use it before the land is built.
#pragma once

#include <string>
#include <vector>

#include "content/lands/Land.h"
#include "content/lands/Noise.h"
#include "content/weapons/Weapons.h"
#include "platform/core/Random.h"
#include "platform/scene/SceneObject.h"

namespace Korvel {
class WaypointHolder;
}

namespace content {

class Field {
 public:
  /// The hunter can turn 75 degrees each way; nothing that he must shoot lies beyond this.
  static constexpr float kWidestBearing = 66;

  Field(Land& land, uint64_t seed);

  Land& land;
  Rng rng;

  Vec3 Eye() const { return land.Stand() + kUp * kEyeHeight; }
  /// Good ground as near to that bearing and distance as there is any, with no other animal's home on it.
  Vec3 ClaimHome(float bearing, float distance);
  /// A short walk that starts at `home`, mostly across the hunter's view so that he sees a flank.
  std::vector<Vec3> WalkFrom(Vec3 home);
  /// A flight across the view, high enough to stand against the sky.
  std::vector<Vec3> FlightAround(float bearing, float distance);

  /// A waypoint set with a clear way from point to point.
  Korvel::WaypointHolder& AddSet(std::string name, const std::vector<Vec3>& points);
  /// Keeps the hunter's line of fire to each point open.
  void KeepInSight(const std::vector<Vec3>& points);
  /// A tall trigger volume that stands on `center`.
  static SceneObject& AddVolume(std::string name, std::string tag, Vec3 center, Vec2 footprint);

 private:
  bool IsGoodGround(Vec3 point) const;

  SceneObject& routes_;
  std::vector<Vec3> homes_;
};

/// The degrees to the right of straight ahead at which the hunter sees a point.
inline float BearingOf(Vec3 point) { return BearingOf(Flat(point)); }

}  // namespace content
