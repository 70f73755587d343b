/*
 * Finds places for animals by trying random spots until one passes the ground test, and turns
 * lists of points into waypoint sets. Claimed homes are remembered so that later ones keep their
 * distance. Sets and sight lines also reserve corridors on the land. The random generator is
 * shared, so the order of calls decides the layout for a given seed.
 */
#include "content/levels/Field.h"

#include "content/Layers.h"
#include "game/KorvelGameplayKit/Utils/WaypointHolder.h"
#include "platform/physics/Collider.h"

namespace content {
namespace {

constexpr int kTries = 60;
constexpr float kNearest = 16;
constexpr float kShoreMargin = 3;
/// Even the smallest animal shows above this.
constexpr float kLowestTarget = 0.4f;
constexpr float kRoomToGraze = 5;
constexpr float kBend = 40;
constexpr float kPathHalfWidth = 2.5f;
constexpr float kSightHalfWidth = 1.5f;
constexpr float kVolumeHeight = 120;

}  // namespace

Field::Field(Land& ground, uint64_t seed) : land(ground), rng(seed), routes_(SceneObject::Create("Routes")) {}

bool Field::IsGoodGround(Vec3 point) const {
  // The cheap tests of angle and distance come first, and the line of sight last, so most bad
  // spots never reach it.
  return std::abs(BearingOf(point)) <= kWidestBearing && std::hypot(point.x, point.z) >= kNearest &&
         land.IsDry(point, kShoreMargin) && land.IsInSight(Eye(), point + kUp * kLowestTarget);
}

Vec3 Field::ClaimHome(float bearing, float distance) {
  const Vec3 wanted = land.AtBearing(bearing, distance);
  const auto isFree = [&](Vec3 point) {
    return std::ranges::none_of(homes_, [&](Vec3 home) { return Distance(home, point) < kRoomToGraze; });
  };
  Vec3 home = wanted;
  // Each try draws around the wanted spot, not the last one, in a square that grows from 0.5 to 30
  // each way. When the tries run out, the last draw is taken.
  for (int i = 1; i <= kTries && !(IsGoodGround(home) && isFree(home)); ++i) {
    const float spread = 0.5f * i;
    const float x = wanted.x + rng.Range(-spread, spread);
    home = land.OnGround(x, wanted.z + rng.Range(-spread, spread));
  }
  homes_.push_back(home);
  return home;
}

// The result starts with home and has at most three points, fewer if the tries run out.
std::vector<Vec3> Field::WalkFrom(Vec3 home) {
  std::vector<Vec3> walk{home};
  // Toward the middle of the view first, where there is the most room.
  float heading = BearingOf(home) + (home.x < 0 ? 90 : -90);
  for (int i = 0; i < kTries && walk.size() < 3; ++i) {
    // The second leg always bends: an animal sent straight back the way it came is slow to turn round, and
    // walks backwards meanwhile.
    const float wander = rng.Range(-1.0f, 1.0f) * (20 + 3 * i);
    // On the second leg, 40 is added away from zero: a wander of -5 becomes -45.
    const float turn = walk.size() == 1 ? wander : wander + std::copysign(kBend, wander);
    const Vec3 step = AngleAxis(heading + turn, kUp) * kForward * rng.Range(10.0f, 14.0f);
    const Vec3 next = land.OnGround(walk.back().x + step.x, walk.back().z + step.z);
    if (!IsGoodGround(next)) continue;
    walk.push_back(next);
    // Changed only once a step is accepted, so failed tries do not add up.
    heading += turn;
  }
  return walk;
}

std::vector<Vec3> Field::FlightAround(float bearing, float distance) {
  constexpr float kSweep = 28;
  const float altitude = Eye().y + rng.Range(3.0f, 9.0f);
  // Flies from the outer side toward and past the middle: at bearing 20 the points lie at 48, 20
  // and -8.
  const float way = bearing < 0 ? 1 : -1;
  std::vector<Vec3> flight;
  for (const float along : {-1.0f, 0.0f, 1.0f}) {
    Vec3 point = land.AtBearing(bearing + along * way * kSweep, distance + rng.Range(-4.0f, 4.0f));
    // Replaces the ground's height, so the flight stays nearly level whatever lies below.
    point.y = altitude + rng.Range(-1.0f, 1.0f);
    flight.push_back(point);
  }
  return flight;
}

Korvel::WaypointHolder& Field::AddSet(std::string name, const std::vector<Vec3>& points) {
  SceneObject& object = routes_.AddChild(std::move(name));
  auto& set = object.Add<Korvel::WaypointHolder>();
  // Needs at least one point, as at() throws on an empty list. Starting with the first point makes
  // the first corridor run from it to itself; A, B, C reserves A-A, A-B and B-C.
  Vec3 previous = points.at(0);
  for (const Vec3 point : points) {
    set.waypoints.push_back(object.AddChild("Point", point));
    land.ReserveCorridor(std::exchange(previous, point), point, kPathHalfWidth);
  }
  return set;
}

void Field::KeepInSight(const std::vector<Vec3>& points) {
  for (const Vec3 point : points) land.ReserveCorridor(land.Stand(), point, kSightHalfWidth);
}

SceneObject& Field::AddVolume(std::string name, std::string tag, Vec3 center, Vec2 footprint) {
  SceneObject& volume = SceneObject::Create(std::move(name));
  volume.SetTag(std::move(tag));
  volume.SetLayer(kVolumeLayer);
  volume.SetPosition(center);
  // The footprint's y is the extent along the world's z.
  volume.Add<Collider>(BoxShape{.size = {footprint.x, kVolumeHeight, footprint.y}}, Collider::Kind::Trigger);
  return volume;
}

}  // namespace content
