// The yardstick for an animal: one walking step of a capsule, swept by Bullet alone against the ground.
#pragma once

#include "platform/physics/ColliderShape.h"

/// Processor seconds for one sweep, on average over steps taken from each of `feet`.
double BareSweepSeconds(const PlacedShape& ground, const CapsuleShape& body, const std::vector<Vec3>& feet);
