// Gives an object a form that rays, bodies and walkers can meet.
//
//   trunk.Add<Collider>(CapsuleShape{.radius = 0.4f, .height = 8, .center = {0, 3, 0}});
//   zone.Add<Collider>(BoxShape{.size = {20, 30, 20}}, Collider::Kind::Trigger);
//
// It is on its object's layer and follows the object's pose, but only when a query looks at that layer:
// one that stands still, or that nobody asks about, costs nothing from frame to frame.
#pragma once

#include "platform/physics/Shape.h"
#include "platform/scene/Component.h"

class RigidBody;

class Collider : public Component {
 public:
  /// A trigger stops nothing and is unseen by rays and overlaps. It notices character controllers: both
  /// objects get `OnTriggerEnter` once, and `OnTriggerStay` at that and every further physics step.
  enum class Kind { Solid, Trigger };

  explicit Collider(Shape shape, Kind kind = Kind::Solid) : shape_(std::move(shape)), kind_(kind) {}

  const Shape& GetShape() const { return shape_; }
  void SetShape(Shape shape);
  bool IsTrigger() const { return kind_ == Kind::Trigger; }
  /// The rigid body on the same object, if there is one.
  Ref<RigidBody> Body() const;

 private:
  Shape shape_;
  Kind kind_;
};
