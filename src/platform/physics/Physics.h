// Questions put to the colliders of the scene, and the rules by which they meet.
#pragma once

#include <optional>
#include <vector>

#include "platform/physics/Collision.h"
#include "platform/scene/Layer.h"

namespace Physics {

inline constexpr Vec3 kGravity{0, -9.81f, 0};

/// The nearest solid collider on the layers of `mask`. `direction` may have any length; a collider that
/// the ray starts inside is not hit.
std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float range, LayerMask mask = kAllLayers);
/// Every solid collider that the sphere touches, character controllers too, the longest-enabled first.
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask = kAllLayers);

/// Makes `layer` meet the layers of `others` and no more, both ways round. It governs bodies, controllers
/// and triggers; queries have their own masks. At first every layer meets every other.
void SetLayersMet(Layer layer, LayerMask others);
LayerMask LayersMet(Layer layer);

// For the engine.

/// Moves the bodies by one fixed step, then reports collisions and triggers.
void Step(float seconds);
/// Shows every moving body `fraction` of the way from its last step but one to its last.
void Interpolate(float fraction);

}  // namespace Physics
