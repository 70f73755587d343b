// An upright capsule that walks: it moves at once when asked, slides along what is in its way, follows the
// ground up and down, and enters triggers. It has no gravity of its own.
//
// Its sizes are in the object's frame and grow with its scale. The capsule's lowest point stands on the
// ground, and one that is found below the ground comes up with its next move.
#pragma once

#include <vector>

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
  bool IsGrounded() const { return grounded_; }
  /// How far the last move really went, for each second of its frame.
  Vec3 Velocity() const { return velocity_; }

  float Radius() const { return Capsule().radius; }
  float Height() const { return Capsule().height; }
  void SetHeight(float height) { Resize(CapsuleShape{Radius(), height, Center()}); }
  Vec3 Center() const { return Capsule().center; }
  void SetCenter(Vec3 center) { Resize(CapsuleShape{Radius(), Height(), center}); }

  PlacedShape Placed() const override;

  // For the engine.

  Role GetRole() const override { return kWalker; }
  static void VisitTriggers();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  class Stride;

  /// Which way round it is being led, kept until it is well clear so that it never dithers in a corner.
  struct Detour {
    /// 1, -1, or 0 for none.
    float side = 0;
    /// Out of the obstacle that it touched last, and how far it has come since.
    Vec3 outward = kZero;
    float freeDistance = 0;
    /// How far it has been led backward, out of a pocket between obstacles.
    float setback = 0;
  };

  const CapsuleShape& Capsule() const { return std::get<CapsuleShape>(GetShape()); }
  void VisitTriggersOn(LayerMask layers);

  bool grounded_ = false;
  Vec3 velocity_ = kZero;
  Detour detour_;
  std::vector<Ref<Collider>> insideTriggers_;
  Roster<CharacterController>::Seat seat_;
};
