// An ordered set of points in a level, and what it is for.
//
// The cursor belongs to the set: every animal that asks it for a next point moves the same one. All the
// operations throw for an empty set or an index outside it.
#pragma once

#include <utility>
#include <vector>

#include "platform/scene/Component.h"

namespace Korvel {

class WaypointHolder : public Component {
 public:
  std::vector<Ref<SceneObject>> waypoints;
  /// Suits animals that stand idle.
  bool idleWpHolder = false;
  /// The first point is where the player starts, and how he faces.
  bool playerInitWpHolder = false;
  /// A flight path.
  bool airWpHolder = false;
  /// Kill-X waves spawn on it and cross it one way, at a run.
  bool killXEnemiesScenario = false;
  /// The first and last level index for which the hub may pick the set at random.
  Vec2 levelRange{0, 0};
  int lastWaypointIndex = 0;

  int Count() const { return static_cast<int>(waypoints.size()); }
  Ref<SceneObject> GetWaypointAtIndex(int index) const { return waypoints.at(index); }
  /// The index after `currentWaypoint`, round and round. Moves the cursor there.
  int GetNextWaypointIndex(int currentWaypoint);
  /// The next point of a walk to and fro.
  Ref<SceneObject> GetNextWaypoint();
  /// A random point, seldom the same one twice running.
  Ref<SceneObject> GetRandomWaypointTransform();
  /// The same as (position, index).
  std::pair<Vec3, int> GetRandomWaypointPosition();

 private:
  int wpDirection = 1;
};

}  // namespace Korvel
