// Gives an object a form that rays, bodies and walkers can meet.
//
//   trunk.Add<Collider>(CapsuleShape{.radius = 0.4f, .height = 8, .center = {0, 3, 0}});
//   zone.Add<Collider>(BoxShape{.size = {20, 30, 20}}, Collider::Kind::Trigger);
//
// It is on its object's layer and follows the object's pose, but only when a query looks at that layer:
// one that stands still, or that nobody asks about, costs nothing from frame to frame.
#pragma once

#include <memory>
#include <optional>

#include "platform/physics/ColliderShape.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layer.h"

class ColliderProxy;
class PhysicsBackend;
class RigidBody;

class Collider : public Component {
 public:
  /// A trigger stops nothing and is unseen by rays and overlaps. It notices character controllers: both
  /// objects get `OnTriggerEnter` once, and `OnTriggerStay` at that and every further physics step.
  enum class Kind { Solid, Trigger };

  explicit Collider(ColliderShape shape, Kind kind = Kind::Solid);
  ~Collider() override;

  const ColliderShape& GetShape() const { return shape_; }
  bool IsTrigger() const { return kind_ == Kind::Trigger; }
  /// The rigid body on the same object, if there is one.
  Ref<RigidBody> Body() const;
  /// Its form in the world as things stand.
  virtual PlacedShape Placed() const;

  // For the engine.

  /// What a collider is to a query.
  enum Role : unsigned { kGround = 1, kObstacle = 2, kWalker = 4, kTrigger = 8 };
  static constexpr unsigned kSolids = kGround | kObstacle | kWalker;
  virtual Role GetRole() const;

  /// The back end, brought up to date with every collider on `layers`.
  static PhysicsBackend& WorldOf(LayerMask layers);
  /// The height of the highest ground on `layers` at a point's X and Z, if there is any ground.
  static std::optional<float> GroundHeight(Vec3 point, LayerMask layers);
  /// The layers that hold a trigger.
  static LayerMask TriggerLayers();

 protected:
  /// Gives it another size of the same form.
  void Resize(ColliderShape shape);

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;

 private:
  friend RigidBody;
  struct Grounds;
  struct Triggers;
  static constexpr size_t kNotWaiting = ~size_t{0};

  void AwaitPlacing();
  void StopWaiting();
  void PlaceProxy(PhysicsBackend& world);

  ColliderShape shape_;
  Kind kind_;
  /// The layer under which it is known to the back end, or waits to be.
  Layer layer_ = kDefaultLayer;
  uint64_t rank_ = 0;
  /// Where it stands in its layer's list of colliders that have moved.
  size_t waitingAt_ = kNotWaiting;
  std::unique_ptr<ColliderProxy> proxy_;
  Roster<Collider, Grounds>::Seat groundSeat_;
  Roster<Collider, Triggers>::Seat triggerSeat_;
};
