// An upright capsule that walks: it moves at once when asked, slides along what is in its way, follows the
// ground up and down, and enters triggers. It has no gravity of its own.
//
// Its sizes are in the object's frame and grow with its scale. The capsule's lowest point stands on the
// ground, and one that is found below the ground comes up with its next move.
#pragma once

#include "platform/physics/Collider.h"

class CharacterController : public Collider {
 public:
  explicit CharacterController(float radius = 0.5f, float height = 2, Vec3 center = kZero)
      : Collider(CapsuleShape{radius, height, center}) {}

  /// For animals on legs: near the ground it stays on it, even when a move points upward. Without this, an
  /// upward move is a jump or a take-off.
  bool hugsGround = false;
  /// For every animal: with no wit to steer round a trunk or a rock, it is led round at full speed.
  bool skirtsObstacles = false;

  /// Does nothing while the controller is switched off.
  void Move(Vec3 motion);
  /// Whether the last move left it standing on something.
  bool IsGrounded() const;
  /// How far the last move really went, for each second of its frame.
  Vec3 Velocity() const;

  float Radius() const;
  float Height() const;
  void SetHeight(float height);
  Vec3 Center() const;
  void SetCenter(Vec3 center);
};
