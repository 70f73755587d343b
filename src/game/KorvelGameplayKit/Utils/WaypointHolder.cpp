/*
 * Picks waypoints in a loop, to and fro or at random, with all three ways moving the one
 * lastWaypointIndex.
 */
#include "game/KorvelGameplayKit/Utils/WaypointHolder.h"

#include "platform/core/Random.h"
#include "platform/scene/SceneObject.h"

namespace Korvel {
namespace {

constexpr int kRedraws = 3;

}  // namespace

int WaypointHolder::GetNextWaypointIndex(int currentWaypoint) {
  lastWaypointIndex = currentWaypoint + 1 == Count() ? 0 : currentWaypoint + 1;
  return lastWaypointIndex;
}

// From 0, three points give 0, 1, 2, 1, 0. The cursor can step outside the set, to -1 with a
// single point, so it is clamped on entry.
Ref<SceneObject> WaypointHolder::GetNextWaypoint() {
  const int last = Count() - 1;
  const int index = std::max(0, std::min(lastWaypointIndex, last));
  if (index >= last) {
    wpDirection = -1;
  } else if (index == 0) {
    wpDirection = 1;
  }
  lastWaypointIndex = index + wpDirection;
  return GetWaypointAtIndex(index);
}

Ref<SceneObject> WaypointHolder::GetRandomWaypointTransform() {
  int index = Random::Range(0, Count());
  // At most three redraws, so a set with one point still ends the loop.
  for (int i = 0; i < kRedraws && index == lastWaypointIndex; ++i) index = Random::Range(0, Count());
  lastWaypointIndex = index;
  return GetWaypointAtIndex(index);
}

std::pair<Vec3, int> WaypointHolder::GetRandomWaypointPosition() {
  const Vec3 position = GetRandomWaypointTransform()->Position();
  return {position, lastWaypointIndex};
}

}  // namespace Korvel
