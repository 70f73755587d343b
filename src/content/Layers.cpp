#include "content/Layers.h"

#include "platform/physics/Physics.h"

namespace content {
namespace {

/// A layer on which things move, and what they run into. No two other layers meet.
struct Mover {
  Layer layer;
  LayerMask meets;
};

// Each row also settles the other direction, so the rows must agree about each other.
constexpr Mover kMovers[] = {
    {kPlayerLayer, MaskOf(kGroundLayer, kPropLayer, kFenceLayer, kAnimalLayer, kDebrisLayer)},
    {kAnimalLayer, MaskOf(kGroundLayer, kPropLayer, kVolumeLayer, kPlayerLayer)},
    {kBulletLayer, kShootable},
    {kDebrisLayer, MaskOf(kGroundLayer, kPropLayer, kPlayerLayer)},
    // A spent case stays on the weapon's layer until it lands.
    {kWeaponLayer, MaskOf(kGroundLayer, kPropLayer)},
};

}  // namespace

void SetUpCollisionMatrix() {
  for (Layer layer = 0; layer < kLayerCount; ++layer) Physics::SetLayersMet(layer, 0);
  for (const Mover& mover : kMovers) Physics::SetLayersMet(mover.layer, mover.meets);
}

}  // namespace content
