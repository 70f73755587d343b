/*
 * Holds a placed shape as a Bullet shape and tests rays, sweeps and overlaps against it. The
 * constructor picks a MakeShape by the kind of form, and that may set `middle_`, the offset MoveTo
 * adds between the engine's position and Bullet's centre. Results leave with a null collider for
 * the caller to fill in. In sweeps and overlaps the asking solid must be convex, while the one
 * asked may also be ground.
 */
#include "backends/bullet/Solid.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include "backends/bullet/Convert.h"

namespace bullet {
namespace {

using ShapePtr = std::unique_ptr<btCollisionShape>;

ShapePtr MakeShape(const BoxShape& box, Vec3& /*middle*/) {
  // Bullet's box takes half sizes: one of 2 by 4 by 2 is given 1, 2 and 1.
  return std::make_unique<btBoxShape>(ToBullet(box.size / 2.0f));
}

ShapePtr MakeShape(const SphereShape& sphere, Vec3& /*middle*/) {
  return std::make_unique<btSphereShape>(sphere.radius);
}

ShapePtr MakeShape(const CapsuleShape& capsule, Vec3& /*middle*/) {
  // The engine's height includes the caps, while Bullet wants only the straight part: height 1.8
  // with radius 0.3 leaves 1.2. The height must therefore be at least twice the radius.
  const float shaft = capsule.height - 2 * capsule.radius;
  if (capsule.axis == CapsuleShape::Axis::X) return std::make_unique<btCapsuleShapeX>(capsule.radius, shaft);
  if (capsule.axis == CapsuleShape::Axis::Z) return std::make_unique<btCapsuleShapeZ>(capsule.radius, shaft);
  return std::make_unique<btCapsuleShape>(capsule.radius, shaft);
}

/// In the plain mode: the zigzag and diamond ones give rays other triangles than contacts.
ShapePtr MakeShape(const HeightFieldShape& ground, Vec3& middle) {
  const HeightField& field = *ground.field;
  const auto [lowest, highest] = std::ranges::minmax(field.heights);
  // Bullet centres a height field on the middle of its box, while the engine places it by its
  // corner at height zero. With 101 columns 2 apart and heights from 0 to 10, the middle is 100
  // along x and 5 up.
  middle =
      Vec3((field.columns - 1) * field.spacing, lowest + highest, (field.rows - 1) * field.spacing) / 2.0f;

  constexpr int kUpAxis = 1;
  // Bullet reads the heights in place and makes no copy, so the field's array must stay alive and
  // unmoved for as long as the shape.
  auto shape = std::make_unique<btHeightfieldTerrainShape>(field.columns, field.rows, field.heights.data(),
                                                           lowest, highest, kUpAxis, /*flipQuadEdges=*/false);
  shape->setLocalScaling({field.spacing, 1, field.spacing});
  return shape;
}

std::optional<Penetration> Penetrate(const btConvexShape& asker, const btTransform& askerAt,
                                     const btConvexShape& piece, const btTransform& pieceAt) {
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver depthSolver;
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = askerAt;
  input.m_transformB = pieceAt;
  btPointCollector closest;
  // The asker is Bullet's A and the piece its B, so the normal points from the piece towards the
  // asker. An overlap has a negative distance: -0.02 becomes a depth of 0.02, and a bare touch
  // counts with depth 0.
  btGjkPairDetector(&asker, &piece, &simplex, &depthSolver).getClosestPoints(input, closest, nullptr);
  if (!closest.m_hasResult || closest.m_distance > 0) return std::nullopt;
  return Penetration{nullptr, FromBullet(closest.m_normalOnBInWorld), -closest.m_distance};
}

/// Looks for the first triangle of the ground that a shape reaches into.
struct TriangleSearch final : btTriangleCallback {
  TriangleSearch(const btConvexShape& asker, const btTransform& askerAt) : shape(asker), place(askerAt) {}

  void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
    // Bullet's walk over the triangles cannot be broken off from here, so the rest are let pass
    // once one has given a result.
    if (found) return;
    btTriangleShape triangle(corners[0], corners[1], corners[2]);
    // A Bullet triangle has a margin by default, which would thicken the ground and report
    // contacts too early.
    triangle.setMargin(0);
    found = Penetrate(shape, place, triangle, btTransform::getIdentity());
  }

  const btConvexShape& shape;
  btTransform place;
  std::optional<Penetration> found;
};

// The cast is unchecked: `solid` must be a box, a sphere or a capsule, never a height field.
const btConvexShape& ConvexOf(const Solid& solid) { return static_cast<btConvexShape&>(solid.BulletShape()); }

}  // namespace

Solid::Solid(const PlacedShape& placed) : form_(placed.shape) {
  // MakeShape may write `middle_`, which MoveTo reads, so the shape is made first.
  shape_ = std::visit([&](const auto& form) { return MakeShape(form, middle_); }, form_);
  MoveTo(placed.position, placed.rotation);
}

void Solid::MoveTo(Vec3 position, Quat rotation) { transform_ = ToBullet(position + middle_, rotation); }

btDbvtVolume Solid::Bounds() const {
  btVector3 low, high;
  shape_->getAabb(transform_, low, high);
  return btDbvtVolume::FromMM(low, high);
}

std::optional<RaycastHit> Solid::HitByRay(Vec3 origin, Vec3 direction, float range) const {
  // Bullet closes in on a hit by shares of the ray's length, so it is given only the stretch that matters.
  const btDbvtVolume bounds = Bounds();
  // How far along the ray the solid's centre lies abreast. With the centre 100 ahead and a
  // half-diagonal of 2, `reach` is 3 and only the stretch from 97 to 103 is tested.
  const float abreast = glm::dot(FromBullet(bounds.Center()) - origin, direction);
  const float reach = bounds.Extents().length() + 1;
  const float near = std::max(abreast - reach, 0.0f);
  const float far = std::min(abreast + reach, range);
  // The solid lies wholly behind the origin or beyond the range.
  if (near >= far) return std::nullopt;

  const btTransform from = ToBullet(origin + direction * near, kNoRotation);
  const btTransform to = ToBullet(origin + direction * far, kNoRotation);
  btCollisionWorld::ClosestRayResultCallback closest(from.getOrigin(), to.getOrigin());
  // Triangles seen from behind do not count, so a ray from under the ground passes up through it.
  closest.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
  btCollisionObject object;
  object.setWorldTransform(transform_);
  btCollisionWorld::rayTestSingle(from, to, &object, shape_.get(), transform_, closest);
  if (!closest.hasHit()) return std::nullopt;

  return RaycastHit{nullptr, FromBullet(closest.m_hitPointWorld),
                    Normalized(FromBullet(closest.m_hitNormalWorld)),
                    Lerp(near, far, closest.m_closestHitFraction)};
}

std::optional<RaycastHit> Solid::HitBySweep(const Solid& other, Vec3 motion) const {
  btTransform end = other.transform_;
  // Only the origin moves, so the shape keeps its rotation all along the sweep.
  end.getOrigin() += ToBullet(motion);
  btCollisionWorld::ClosestConvexResultCallback closest(other.transform_.getOrigin(), end.getOrigin());
  btCollisionObject object;
  object.setWorldTransform(transform_);
  btCollisionWorld::objectQuerySingle(&ConvexOf(other), other.transform_, end, &object, shape_.get(),
                                      transform_, closest, /*allowedPenetration=*/0);
  if (!closest.hasHit()) return std::nullopt;

  return RaycastHit{nullptr, FromBullet(closest.m_hitPointWorld), FromBullet(closest.m_hitNormalWorld),
                    Length(motion) * closest.m_closestHitFraction};
}

std::optional<Penetration> Solid::PenetratedBy(const Solid& other) const {
  if (shape_->isConvex()) return Penetrate(ConvexOf(other), other.transform_, ConvexOf(*this), transform_);

  // Bullet hands out the ground's triangles in the ground's own space, so the asker is brought
  // into that space, as is the box that picks which triangles to look at.
  TriangleSearch search(ConvexOf(other), transform_.inverseTimes(other.transform_));
  btVector3 low, high;
  search.shape.getAabb(search.place, low, high);
  static_cast<btConcaveShape&>(*shape_).processAllTriangles(&search, low, high);
  return search.found;
}

}  // namespace bullet
