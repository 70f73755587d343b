// What physics reports when things touch.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

/// Where a ray or a moving shape met a collider.
struct RaycastHit {
  Ref<Collider> collider;
  Vec3 point = kZero;
  /// Out of the collider's surface.
  Vec3 normal = kUp;
  /// How far the ray or shape had come.
  float distance = 0;
};

/// A rigid body has begun to touch something. Both objects are told, each of the other.
struct Collision {
  /// The other object's collider.
  Ref<Collider> collider;
  /// The first point of contact.
  Vec3 point = kZero;
  /// Out of the other collider's surface.
  Vec3 normal = kUp;
};

/// A character controller has run into something other than the ground during a move.
struct ControllerHit {
  Ref<Collider> collider;
  /// Empty when the collider has none.
  Ref<RigidBody> body;
  Vec3 point = kZero;
  Vec3 normal = kUp;
  /// The unit direction of the move.
  Vec3 moveDirection = kZero;
};
