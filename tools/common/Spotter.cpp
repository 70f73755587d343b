/*
 * Reads the scene to judge animals, and changes nothing in it. The angles all come from Bearing:
 * TurnTo compares two of them, IsInSight limits one, and Urgency sorts by the size of a turn.
 * BestSpot picks among an animal's hit zones by Rank, and by distance where ranks are equal.
 */
#include "tools/common/Spotter.h"

#include "content/Layers.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/EnemyCollider.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/GenericAnimal.h"
#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace Spotter {
namespace {

using Korvel::EnemyCollider;
using enum Korvel::AnimalColliderType;

constexpr float kWidestTurn = 74;

Vec3 Middle(const EnemyCollider& zone) {
  return Place(zone.Object().Get<Collider>()->GetShape(), zone.Object().WorldPose()).position;
}

/// Lower is better.
int Rank(const EnemyCollider& zone, bool isBird) {
  const auto hub = Korvel::GameplayManager::Instance();
  // Any hit brings a bird down, so the body will do.
  if (isBird)
    return zone.IsHead() ? 2 : zone.colliderType == BODY_LEFT || zone.colliderType == BODY_RIGHT ? 0 : 1;
  // With GetHeadshotCount() at 1, a head ranks 0 and beats the lungs' 1; with it at 0, the head
  // ranks 2 and loses to them. A HEADSHOT zone stays at 3 either way.
  if (zone.IsHead()) return zone.colliderType == HEADSHOT ? 3 : hub->GetHeadshotCount() > 0 ? 0 : 2;
  return zone.IsLungs() ? 1 : 4;
}

}  // namespace

Vec2 Bearing(Vec3 direction) {
  return {Degrees(std::atan2(direction.x, direction.z)),
          Degrees(std::atan2(direction.y, std::hypot(direction.x, direction.z)))};
}

Vec2 TurnTo(const SceneObject& eye, Vec3 point) {
  // Yaw jumps from 180 to -180, so from 170 to -170 the turn is 20, where plain subtraction would
  // give -340. Pitch has no such jump.
  const Vec2 from = Bearing(eye.Forward()), to = Bearing(point - eye.Position());
  return {DeltaAngle(from.x, to.x), to.y - from.y};
}

Vec3 BestSpot(const SceneObject& eye, const Korvel::GenericAnimal& animal) {
  const auto zones = animal.Object().GetAllInChildren<EnemyCollider>();
  // std::ranges::min must not be given an empty range.
  if (zones.empty()) return animal.Object().Position();
  // Of a left and a right zone, the near one.
  const auto order = [&](const Ref<EnemyCollider>& zone) {
    return std::pair(Rank(*zone, animal.isBird), Distance(eye.Position(), Middle(*zone)));
  };
  return Middle(*std::ranges::min(zones, {}, order));
}

Vec3 Flank(const Korvel::GenericAnimal& animal) {
  for (const auto& zone : animal.Object().GetAllInChildren<EnemyCollider>()) {
    if (zone->colliderType == BODY_LEFT) return Middle(*zone);
  }
  return animal.Object().Position();
}

bool IsInSight(const SceneObject& eye, Vec3 spot) {
  const Vec3 line = spot - eye.Position();
  // Yaw is measured from the world's z axis, not from where the eye faces, so the arc stays put as
  // the player turns.
  return std::abs(Bearing(line).x) < kWidestTurn &&
         !Physics::Raycast(eye.Position(), line, Length(line),
                           MaskOf(content::kGroundLayer, content::kPropLayer));
}

float Urgency(const SceneObject& eye, const Korvel::GenericAnimal& animal) {
  constexpr float kClass = 1000;
  const Vec3 position = animal.Object().Position();
  if (animal.isAlerted && !animal.farar) return Distance(eye.Position(), position);
  // A turn is at most 180 each way, about 255 in all, so classes 1000 apart do not mix: rank 1 at
  // 30 degrees scores 1030 and goes ahead of rank 2 at 5 degrees, with 2005.
  const int rank = animal.fararHoSktaHai ? 1 : animal.extraAnimalORBird ? 3 : 2;
  return rank * kClass + glm::length(TurnTo(eye, position));
}

}  // namespace Spotter
