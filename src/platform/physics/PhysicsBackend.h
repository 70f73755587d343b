// What physics needs from a library: geometry queries, and the tumbling of loose bodies.
//
// The back end knows nothing of the scene. It is told where each collider is before a query looks at that
// collider's layer.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/physics/Collision.h"
#include "platform/scene/Layer.h"

/// Which colliders a query looks at.
struct QueryFilter {
  LayerMask layers = kAllLayers;
  /// A sum of `Collider::Role`.
  unsigned roles = Collider::kSolids;
  const Collider* except = nullptr;
};

/// Two shapes that overlap. Moving the asker by `depth` along `normal` would part them.
struct Penetration {
  Ref<Collider> collider;
  Vec3 normal = kUp;
  float depth = 0;
};

/// The back end's record of one collider, which queries can find until it is destroyed.
class ColliderProxy {
 public:
  virtual ~ColliderProxy() = default;
  virtual void Place(const PlacedShape& placed) = 0;
};

/// A loose body going into a step, and coming out of it.
struct BodyStep {
  ColliderProxy* proxy = nullptr;
  QueryFilter meets;
  float mass = 1;
  float bounciness = 0;
  Vec3 torque = kZero;

  /// Of the shape's centre.
  Vec3 position = kZero;
  Quat rotation = kNoRotation;
  Vec3 velocity = kZero;
  /// Radians a second about each axis of the world.
  Vec3 spin = kZero;
  /// Filled in by the step, one for each collider.
  std::vector<Collision> touching;
};

class PhysicsBackend {
 public:
  virtual ~PhysicsBackend() = default;

  /// Where a query leaves the order open, results come by rising `rank`.
  virtual std::unique_ptr<ColliderProxy> AddCollider(Collider& owner, Layer layer, uint64_t rank) = 0;

  /// `direction` is a unit vector.
  virtual std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float range,
                                            const QueryFilter& filter) = 0;
  /// Every collider that the shape runs into on its way, the nearest first. One that it already touches
  /// counts, at distance 0, only if the motion leads further in.
  virtual std::vector<RaycastHit> Sweep(const PlacedShape& shape, Vec3 motion, const QueryFilter& filter) = 0;
  virtual std::vector<Penetration> Overlap(const PlacedShape& shape, const QueryFilter& filter) = 0;
  /// Whether anything might be touched by the shape moved to any place from `shape.position + least` to
  /// `shape.position + most`. A cheap first look, which may say yes for a collider that only comes close; a
  /// no means that no sweep or overlap in that room finds anything.
  virtual bool AnyNear(const PlacedShape& shape, Vec3 least, Vec3 most, const QueryFilter& filter) = 0;

  /// Moves the bodies by their velocities and resolves their contacts. Gravity is the caller's to add.
  virtual void Simulate(std::span<BodyStep> bodies, float seconds) = 0;
};
