#include "content/levels/Quarry.h"

#include "game/KorvelGameplayKit/Scripts/Enemy/AnimalAnimationManager.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/AnimalDamageManager.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/GenericAnimal.h"
#include "game/KorvelGameplayKit/Scripts/Names.h"
#include "game/KorvelGameplayKit/Utils/WaypointHolder.h"
#include "platform/ui/IndicatorTarget.h"

namespace content {
namespace {

using Korvel::AnimalState;
using Korvel::GenericAnimal;

/// The herds start within the first view, which is about 48 degrees each way.
constexpr float kSpread = 42;
constexpr float kNearestHerd = 22;
/// More animals than this stand in knots with open ground between, or they would look lined up to be shot.
constexpr int kMostLoners = 6;
constexpr int kKnotSize = 3;
/// The members of a knot stand this many of their lengths apart across the view, so that none hides another's
/// lungs, and this far before and behind each other.
constexpr float kKnotSpacing = 1.25f;
constexpr float kKnotDepth = 4;
/// A runner starts on one flank and makes for the zone on the other, so its way leads past the hunter.
constexpr float kRunnerBearing = 38;
constexpr float kFarthestRunner = 58;
constexpr float kEscapeBearing = 66;
constexpr float kEscapeDistance = 122;
constexpr Vec2 kEscapeFootprint{10, 40};
/// Attackers start one behind the other, so that they do not all arrive at once.
constexpr float kAttackerBearing = 24;
constexpr float kAttackerDistance = 50;
constexpr float kAttackerStagger = 14;

/// A deer falls to one good shot. Bigger beasts take more, and so does one that is charging.
float HealthFactor(Korvel::AnimalName species, Role role, float toughness) {
  constexpr float kLongestDeer = 2.9f;
  const AnimalTraits& traits = TraitsOf(species);
  const bool big =
      traits.family == Family::Bear || traits.family == Family::Cattle || traits.length > kLongestDeer;
  if (role == Role::Flees) return big ? 1.3f : 1;
  if (role == Role::Attacks) return toughness * (big ? 2.4f : 1.6f);
  return toughness * (big ? 1.8f : 1);
}

/// Left, right, left...
float Side(int turn) { return turn % 2 == 0 ? -1 : 1; }

GenericAnimal& Release(const Template& source, Field& field, const std::vector<Vec3>& route, float heading) {
  field.KeepInSight(route);
  auto& animal = *Instantiate(source, route.front(), AngleAxis(heading, kUp)).Get<GenericAnimal>();
  animal.myWpHolder = field.AddSet(source.name, route);
  return animal;
}

float HeadingOf(const std::vector<Vec3>& route) { return BearingOf(route.at(1) - route.front()); }

void AddEscapeZones(Field& field, const std::vector<Vec3>& runnersPoints) {
  for (const float side : {-1.0f, 1.0f}) {
    const Vec3 zone = field.land.AtBearing(side * kEscapeBearing, kEscapeDistance);
    Field::AddVolume("Escape zone", Korvel::tag::kFinish, zone, kEscapeFootprint);
    field.land.Conceal(zone - kRight * (side * kEscapeFootprint.x / 2));
    for (const Vec3 point : runnersPoints) {
      if (point.x * side < 0) field.land.ReserveCorridor(point, zone, 3);
    }
  }
}

void AddFlocks(Field& field, const LevelPlan& plan) {
  int released = 0;
  for (const Flock& flock : plan.flocks) {
    for (int i = 0; i < flock.count; ++i) {
      const float bearing = Side(released++) * field.rng.Range(4.0f, 22.0f);
      const float distance = flock.extra ? plan.reach + 15 : field.rng.Range(0.6f, 0.8f) * plan.reach;
      const auto flight = field.FlightAround(bearing, distance);
      GenericAnimal& bird = Release(QuarryTemplate(flock.species), field, flight, HeadingOf(flight));
      bird.myWpHolder->airWpHolder = true;
      bird.extraAnimalORBird = flock.extra;
      if (auto marker = bird.Object().Get<IndicatorTarget>()) marker->SetEnabled(!flock.extra);
    }
  }
}

}  // namespace

Template QuarryTemplate(Korvel::AnimalName species, Role role, float toughness, bool xRay) {
  const Template base = AnimalTemplate(species);
  return {base.name, [=](SceneObject& root) {
            base.build(root);
            auto animal = root.Get<GenericAnimal>();
            animal->myState = role == Role::Grazes ? AnimalState::IDLE : AnimalState::WALK;
            animal->fararHoSktaHai = role == Role::Flees;
            animal->canAttack = role == Role::Attacks;
            root.Get<Korvel::AnimalAnimationManager>()->showXRayView = xRay;
            root.Get<Korvel::AnimalDamageManager>()->totalHealth *= HealthFactor(species, role, toughness);
          }};
}

Template QuarryTemplate(Bird species) {
  const Template base = BirdTemplate(species);
  return {base.name, [=](SceneObject& root) {
            base.build(root);
            auto bird = root.Get<GenericAnimal>();
            bird->animalName = TrophyNameOf(species);
            bird->fararHoSktaHai = false;
            bird->canAttack = false;
          }};
}

void AddHerds(Field& field, const LevelPlan& plan, bool xRay) {
  Rng& rng = field.rng;
  int calm = 0;
  for (const Herd& herd : plan.herds)
    calm += herd.role == Role::Grazes || herd.role == Role::Roams ? herd.count : 0;
  // A few animals stand close together, many fill the view; each herd keeps to its own part of it.
  const float spread = std::min(kSpread, 8.0f * calm);
  const int firstSide = rng.Range(0, 2);

  int placed = 0, runners = 0, attackers = 0;
  std::vector<Vec3> runnersPoints;
  for (const Herd& herd : plan.herds) {
    const Template source = QuarryTemplate(herd.species, herd.role, plan.toughness, xRay);
    float knotDistance = 0;
    for (int i = 0; i < herd.count; ++i) {
      float bearing = 0;
      float distance = rng.Range(std::max(kNearestHerd, plan.reach / 2), plan.reach);
      if (herd.role == Role::Attacks) {
        bearing = Side(firstSide + attackers) * kAttackerBearing;
        distance = kAttackerDistance + kAttackerStagger * attackers++;
      } else if (herd.role == Role::Flees) {
        bearing = Side(firstSide + runners++ / 2 + 1) * kRunnerBearing;
        distance = std::min(plan.reach, kFarthestRunner) * rng.Range(0.85f, 1.0f);
      } else {
        float slot = placed++ + 0.5f;
        if (calm > kMostLoners) {
          const int member = i % kKnotSize;
          const int members = std::min(kKnotSize, herd.count - i + member);
          if (member == 0) knotDistance = std::min(distance, plan.reach - kKnotDepth);
          const float apart = Degrees(kKnotSpacing * TraitsOf(herd.species).length / knotDistance);
          slot -= (member - (members - 1) / 2.0f) * Clamp01(1 - apart * calm / (2 * spread));
          distance = knotDistance + Side(member) * kKnotDepth;
        }
        bearing = Side(firstSide) * spread * (2 * slot / calm - 1);
      }
      const Vec3 home = field.ClaimHome(bearing, distance);
      if (herd.role == Role::Grazes) {
        // Side on, give or take, so that its lungs can be reached.
        const float side = Side(rng.Range(0, 2));
        Release(source, field, {home}, BearingOf(home) + side * rng.Range(75.0f, 115.0f));
        continue;
      }
      const auto walk = field.WalkFrom(home);
      Release(source, field, walk, HeadingOf(walk));
      if (herd.role == Role::Flees) runnersPoints.insert(runnersPoints.end(), walk.begin(), walk.end());
    }
  }
  if (runners > 0) AddEscapeZones(field, runnersPoints);
  AddFlocks(field, plan);
}

}  // namespace content
