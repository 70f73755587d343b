/*
 * Answers the engine's physics queries in two passes. LayerTrees first picks the proxies whose
 * boxes are met and which pass the filter, then each one's Solid is tested exactly; AnyNear is
 * content with the first pass. Simulate hands the bodies to Dynamics along with the same trees,
 * and each proxy made by AddCollider refers to both.
 */
#include "backends/bullet/BulletBackend.h"

#include "backends/bullet/Convert.h"
#include "backends/bullet/Dynamics.h"

namespace bullet {
namespace {

/// Most moves have nothing near them, and must find that out without building a Bullet shape.
btDbvtVolume BoundsOf(const PlacedShape& placed) {
  const btVector3 center = ToBullet(placed.position);
  if (const auto* sphere = std::get_if<SphereShape>(&placed.shape)) {
    return btDbvtVolume::FromCR(center, sphere->radius);
  }
  const auto* capsule = std::get_if<CapsuleShape>(&placed.shape);
  // Only an upright, unturned capsule has a box this plain. Its height includes the caps, so one
  // 1.8 high with radius 0.3 has half-extents of 0.3, 0.9 and 0.3.
  if (capsule && capsule->axis == CapsuleShape::Axis::Y && placed.rotation == kNoRotation) {
    return btDbvtVolume::FromCE(center, {capsule->radius, capsule->height / 2, capsule->radius});
  }
  return Solid(placed).Bounds();
}

/// The results of `test` between `shape` and each of `near` that it has one for.
template <class Result, class Test>
std::vector<Result> TestEach(const std::vector<Proxy*>& near, const PlacedShape& shape, Test test) {
  std::vector<Result> results;
  if (near.empty()) return results;
  const Solid asker(shape);
  for (const Proxy* proxy : near) {
    if (std::optional<Result> result = test(proxy->GetSolid(), asker)) {
      // A Solid does not know its collider and leaves this null; the proxy supplies it.
      result->collider = proxy->Owner();
      results.push_back(*result);
    }
  }
  return results;
}

}  // namespace

BulletBackend::BulletBackend()
    : trees_(std::make_unique<LayerTrees>()), dynamics_(std::make_unique<Dynamics>()) {}

BulletBackend::~BulletBackend() = default;

std::unique_ptr<ColliderProxy> BulletBackend::AddCollider(Collider& owner, Layer layer, uint64_t rank) {
  return std::make_unique<Proxy>(*trees_, *dynamics_, owner, layer, rank);
}

// `direction` must have length 1, because the range and the distances are measured along it.
std::optional<RaycastHit> BulletBackend::Raycast(Vec3 origin, Vec3 direction, float range,
                                                 const QueryFilter& filter) {
  std::optional<RaycastHit> nearest;
  for (const Proxy* proxy : trees_->Along(origin, origin + direction * range, filter)) {
    // Each hit shortens the search for the proxies after it. Once something is hit at 12, the rest
    // are tested only up to 12, so a later hit is no further away and may replace it.
    if (auto hit = proxy->GetSolid().HitByRay(origin, direction, nearest ? nearest->distance : range)) {
      nearest = hit;
      nearest->collider = proxy->Owner();
    }
  }
  return nearest;
}

std::vector<RaycastHit> BulletBackend::Sweep(const PlacedShape& shape, Vec3 motion,
                                             const QueryFilter& filter) {
  btDbvtVolume path = BoundsOf(shape);
  // The box grows only towards the motion, to cover the whole way: from -1 to 1 on an axis, a
  // motion of 5 gives -1 to 6.
  path.SignedExpand(ToBullet(motion));
  auto hits = TestEach<RaycastHit>(
      trees_->Within(path, filter), shape,
      [&](const Solid& solid, const Solid& asker) { return solid.HitBySweep(asker, motion); });
  // The hits arrive in order of rank, and a stable sort keeps that order among equal distances.
  std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
  return hits;
}

std::vector<Penetration> BulletBackend::Overlap(const PlacedShape& shape, const QueryFilter& filter) {
  return TestEach<Penetration>(
      trees_->Within(BoundsOf(shape), filter), shape,
      [](const Solid& solid, const Solid& asker) { return solid.PenetratedBy(asker); });
}

// `least` and `most` shift the lower and upper corners separately, so the box covers the shape at
// every offset between them. True may mean only that boxes meet, as no exact test follows.
bool BulletBackend::AnyNear(const PlacedShape& shape, Vec3 least, Vec3 most, const QueryFilter& filter) {
  const btDbvtVolume bounds = BoundsOf(shape);
  return !trees_
              ->Within(btDbvtVolume::FromMM(bounds.Mins() + ToBullet(least), bounds.Maxs() + ToBullet(most)),
                       filter)
              .empty();
}

void BulletBackend::Simulate(std::span<BodyStep> bodies, float seconds) {
  dynamics_->Simulate(bodies, seconds, *trees_);
}

}  // namespace bullet
