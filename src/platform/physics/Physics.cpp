/*
 * Passes queries on to the back end through Collider::WorldOf, so that they see current poses, and
 * keeps the table of which layers meet.
 */
#include "platform/physics/Physics.h"

#include <array>

#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsBackend.h"

namespace Physics {
namespace {

/// For each layer, those that it passes through.
ClassWide<std::array<LayerMask, kLayerCount>> ignored;

}  // namespace

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float range, LayerMask mask) {
  direction = Normalized(direction);
  // A zero vector has no direction to cast along, so it counts as a miss.
  if (direction == kZero || range <= 0) return std::nullopt;
  return Collider::WorldOf(mask).Raycast(origin, direction, range, {mask});
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask) {
  std::vector<Ref<Collider>> found;
  for (const Penetration& overlap : Collider::WorldOf(mask).Overlap({SphereShape{radius}, center}, {mask})) {
    found.push_back(overlap.collider);
  }
  return found;
}

// Keeps the table symmetrical. Making layer 3 meet only 1 and 2 clears bit 3 in rows 1 and 2 and
// sets it in the other rows; row 3 then ignores all but 1 and 2, itself included.
void SetLayersMet(Layer layer, LayerMask others) {
  for (Layer other = 0; other < kLayerCount; ++other) {
    LayerMask& row = (*ignored)[other];
    row = HasLayer(others, other) ? row & ~MaskOf(layer) : row | MaskOf(layer);
  }
  (*ignored)[layer] = ~others;
}

LayerMask LayersMet(Layer layer) { return ~(*ignored)[layer]; }

void Step(float seconds) {
  RigidBody::StepAll(seconds);
  CharacterController::VisitTriggers();
}

void Interpolate(float fraction) { RigidBody::ShowAll(fraction); }

}  // namespace Physics
