/*
 * Turns a shape in its object's frame into one of world size, with the form held by the variant
 * choosing the overload. Scale goes into the sizes and the centre into the position.
 */
#include "platform/physics/ColliderShape.h"

namespace {

// The absolute value keeps the edges positive under a mirroring scale.
PlacedShape PlaceOne(const BoxShape& box, const Pose& pose) {
  return {BoxShape{box.size * glm::abs(pose.scale)}, pose.Apply(box.center), pose.rotation};
}

PlacedShape PlaceOne(const SphereShape& sphere, const Pose& pose) {
  const Vec3 scale = glm::abs(pose.scale);
  const float radius = sphere.radius * std::max({scale.x, scale.y, scale.z});
  return {SphereShape{radius}, pose.Apply(sphere.center), pose.rotation};
}

// Radius 0.5 and height 2 along Y, scaled by (3, 1, 1), give radius 1.5 and a height raised from 2
// to 3, which is a ball.
PlacedShape PlaceOne(const CapsuleShape& capsule, const Pose& pose) {
  const Vec3 scale = glm::abs(pose.scale);
  const int axis = static_cast<int>(capsule.axis);
  const float radius = capsule.radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
  const float height = std::max(capsule.height * scale[axis], 2 * radius);
  return {CapsuleShape{radius, height, kZero, capsule.axis}, pose.Apply(capsule.center), pose.rotation};
}

PlacedShape PlaceOne(const HeightFieldShape& ground, const Pose& pose) { return {ground, pose.position}; }

}  // namespace

PlacedShape Place(const ColliderShape& shape, const Pose& pose) {
  return std::visit([&](const auto& form) { return PlaceOne(form, pose); }, shape);
}
