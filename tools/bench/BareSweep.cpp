/*
 * Builds a Bullet world that holds nothing but the ground, and times a capsule's sweep through it,
 * taking the starting points in turn.
 */
#include "tools/bench/BareSweep.h"

#include <btBulletCollisionCommon.h>

#include "backends/bullet/Convert.h"
#include "backends/bullet/Solid.h"
#include "tools/bench/Timing.h"

namespace {

/// A frame's walk forward, from just above the ground and down onto it.
constexpr Vec3 kLift{0, 0.15f, 0};
// With kLift, the capsule's foot goes from 0.15 above the given point to 0.15 below it.
constexpr Vec3 kStep{0.03f, -0.3f, 0.03f};

}  // namespace

double BareSweepSeconds(const PlacedShape& ground, const CapsuleShape& body, const std::vector<Vec3>& feet) {
  const bullet::Solid field(ground);
  // Declared before the world so that it outlives it: the world's destructor still touches its
  // objects.
  btCollisionObject object;
  object.setCollisionShape(&field.BulletShape());
  object.setWorldTransform(field.Transform());

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher(&configuration);
  btDbvtBroadphase broadphase;
  btCollisionWorld world(&dispatcher, &broadphase, &configuration);
  world.addCollisionObject(&object);

  // Bullet's capsule height leaves out the round ends: height 1.8 and radius 0.4 give 1.0.
  const btCapsuleShape capsule(body.radius, body.height - 2 * body.radius);
  size_t next = 0;
  const auto sweep = [&] {
    // The count runs on from batch to batch, and `feet` must not be empty.
    const Vec3 center = feet[next++ % feet.size()] + kUp * (body.height / 2) + kLift;
    const btTransform from = bullet::ToBullet(center, kNoRotation);
    const btTransform to = bullet::ToBullet(center + kStep, kNoRotation);
    btCollisionWorld::ClosestConvexResultCallback hit(from.getOrigin(), to.getOrigin());
    world.convexSweepTest(&capsule, from, to, hit);
  };
  return SecondsFor(sweep, Clock::Processor, /*calls=*/2000, /*batches=*/10);
}
