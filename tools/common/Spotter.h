// What a hunter can tell about an animal by looking.
#pragma once

#include <optional>

#include "platform/scene/SceneObject.h"

namespace Korvel {
class GenericAnimal;
}

namespace Spotter {

/// (yaw, pitch) of a direction, in degrees; up is positive.
Vec2 Bearing(Vec3 direction);
/// The turn, as (yaw, pitch), that would point `eye` at `point`.
Vec2 TurnTo(const SceneObject& eye, Vec3 point);

/// The middle of the zone that is best to hit, given what the level still asks for.
Vec3 BestSpot(const SceneObject& eye, const Korvel::GenericAnimal& animal);
/// The middle of one side of its body.
Vec3 Flank(const Korvel::GenericAnimal& animal);
/// Within the player's arc, with nothing but animals in between.
bool IsInSight(const SceneObject& eye, Vec3 spot);
/// Lower is sooner: charging attackers, then those that run or may run for it, each by how far it is to turn.
float Urgency(const SceneObject& eye, const Korvel::GenericAnimal& animal);

}  // namespace Spotter
