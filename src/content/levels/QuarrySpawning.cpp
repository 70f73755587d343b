// The two kinds of level whose animals arrive during the hunt.
#include "content/levels/Quarry.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/EnemySpawner.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/KillXEnemiesWaveManager.h"
#include "game/KorvelGameplayKit/Scripts/Names.h"
#include "game/KorvelGameplayKit/Utils/WaypointHolder.h"

namespace content {
namespace {

/// A lane bows toward the hunter: it passes him at `nearest`, and its ends lie `kLaneBow` farther off.
struct Lane {
  float nearest;
  /// 1 from left to right, -1 the other way.
  float direction;
  /// Above the hunter's eyes; 0 for a lane on the ground.
  float altitude = 0;
};

// The lanes lie far enough apart for each to end in a volume of its own.
constexpr Lane kLanes[] = {{24, 1}, {38, -1}, {52, 1}, {31, -1, 5}, {45, 1, 8}};
constexpr float kLaneHalfLength = 76;
constexpr float kLaneBow = 12;
constexpr Vec2 kLaneEndFootprint{8, 5};
/// One fair hit drops a runner in the near lanes.
constexpr float kWaveHealth = 70;

/// Birds rise out of a thicket from this height, and drop into one to it.
constexpr float kPerchHeight = 3.1f;

constexpr float kSpawnBearing = 56;
constexpr float kSpawnDistance = 82;

void AddLane(Field& field, const Lane& lane) {
  std::vector<Vec3> points;
  for (const float along : {-1.0f, -0.45f, 0.0f, 0.45f, 1.0f}) {
    Vec3 point = field.land.OnGround(along * lane.direction * kLaneHalfLength,
                                     lane.nearest + kLaneBow * along * along);
    const bool isEnd = std::abs(along) == 1;
    if (isEnd) field.land.Conceal(point);
    if (lane.altitude > 0) point.y = isEnd ? point.y + kPerchHeight : field.Eye().y + lane.altitude;
    points.push_back(point);
  }
  auto& set = field.AddSet("Lane", points);
  set.killXEnemiesScenario = true;
  set.airWpHolder = lane.altitude > 0;
  field.KeepInSight({points.begin() + 1, points.end() - 1});
  Field::AddVolume("End of lane", Korvel::tag::kBirdKiller, points.back(), kLaneEndFootprint);
}

Korvel::KillXEnemiesWaveManager& AddManager(std::string name, int smallestWave, int largestWave) {
  auto& waves = SceneObject::Create(std::move(name)).Add<Korvel::KillXEnemiesWaveManager>();
  waves.minEnemiesPerWave = smallestWave;
  waves.maxEnemiesPerWave = largestWave + 1;
  waves.minWaitTimeToRespawn = 1.2f;
  waves.maxWaitTimeToRespawn = 2.4f;
  return waves;
}

/// A point in a thicket on the flank, from which animals make their way to `route`.
Ref<SceneObject> AddSpawnPoint(Field& field, const std::vector<Vec3>& route, Vec3 point) {
  field.KeepInSight(route);
  for (const Vec3 stop : route) field.land.ReserveCorridor(point, stop, 2);
  return field.AddSet("Newcomers", route).Object().AddChild("Spawn point", point);
}

}  // namespace

void AddWaves(Field& field, const LevelPlan& plan) {
  for (const Lane& lane : kLanes) {
    if (lane.altitude == 0 || !plan.flocks.empty()) AddLane(field, lane);
  }
  // An animal that gets past the hunter calls the next wave.
  Field::AddVolume("Halfway", Korvel::tag::kRespawn, field.land.OnGround(0, 40), {2, 60});

  auto& beasts = AddManager("Beast waves", 2, 3);
  beasts.animalHealth = kWaveHealth * plan.toughness;
  for (const Herd& herd : plan.herds) {
    beasts.enemiesToKill += herd.count;
    beasts.enemyPrefabs.push_back(QuarryTemplate(herd.species, herd.role, plan.toughness));
  }
  for (const Flock& flock : plan.flocks) {
    auto& birds = AddManager("Bird waves", 1, 1);
    birds.enemiesToKill = flock.count;
    birds.enemyPrefabs.push_back(QuarryTemplate(flock.species));
  }
}

void AddSpawner(Field& field, const LevelPlan& plan) {
  auto& spawner = SceneObject::Create("Spawner").Add<EnemySpawner>();
  const Role predatorsRole = plan.Has(Role::Attacks) ? Role::Attacks : Role::Roams;
  for (const Korvel::AnimalName species : SpeciesOf(plan.habitat)) {
    const AnimalTraits& traits = TraitsOf(species);
    if (traits.predator) {
      spawner.attackAnimalsPrefabs.push_back(QuarryTemplate(species, predatorsRole, plan.toughness));
      continue;
    }
    const Template prey = QuarryTemplate(species, Role::Roams, plan.toughness);
    spawner.normalAnimalsPrefabs.push_back(prey);
    if (traits.family == Family::Deer || traits.family == Family::Antelope)
      spawner.deerPrefabs.push_back(prey);
  }
  if (spawner.deerPrefabs.empty()) spawner.deerPrefabs = spawner.normalAnimalsPrefabs;
  for (const Bird species : BirdsOf(plan.habitat)) spawner.birdsPrefabs.push_back(QuarryTemplate(species));

  for (const float side : {-1.0f, 1.0f}) {
    const Vec3 edge = field.land.AtBearing(side * kSpawnBearing, kSpawnDistance);
    field.land.Conceal(edge);
    // Long legs, so that a runner is not forever turning.
    const float distance = plan.reach * (0.75f + 0.15f * side);
    const std::vector route{field.ClaimHome(side * 40, distance), field.ClaimHome(side * 5, distance),
                            field.ClaimHome(side * -30, distance)};
    spawner.animalSpawnPoints.push_back(AddSpawnPoint(field, route, edge));

    const auto flight = field.FlightAround(side * 10, plan.reach * 0.75f);
    const auto nest = AddSpawnPoint(field, flight, edge + kUp * kPerchHeight);
    nest->Parent()->Get<Korvel::WaypointHolder>()->airWpHolder = true;
    spawner.birdSpawnPoints.push_back(nest);
  }
}

}  // namespace content
