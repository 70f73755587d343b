// A small field to test physics on.
#pragma once

#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "tests/support/EngineTest.h"

/// Writes down what physics tells its object.
class Witness : public Component {
 public:
  void OnCollision(const Collision& collision) override { collisions.push_back(collision); }
  void OnTriggerEnter(Collider& /*other*/) override { ++enters; }
  void OnTriggerStay(Collider& /*other*/) override { ++stays; }
  void OnControllerHit(const ControllerHit& hit) override { controllerHits.push_back(hit); }

  std::vector<Collision> collisions;
  std::vector<ControllerHit> controllerHits;
  int enters = 0;
  int stays = 0;
};

// Gives each test a ground and things to put on it. LayGround() fills the field that GroundAt()
// reads, so it must come first: the pointer starts out null.
class PhysicsTest : public EngineTest {
 protected:
  static constexpr float kFieldRadius = 100;

  static float Flat(float /*x*/, float /*z*/) { return 0; }
  /// Slopes of up to 40 degrees.
  static float Hills(float x, float z) { return 5 * std::sin(x / 6) + 2 * std::cos(z / 9); }

  /// Centred on the origin.
  void LayGround(float (*height)(float x, float z)) {
    // 101 samples have 100 gaps of 2 between them, so the field is 200 wide and reaches 100 either
    // way from its middle.
    auto made = std::make_shared<HeightField>(HeightField{.columns = 101, .rows = 101, .spacing = 2});
    for (int row = 0; row < made->rows; ++row) {
      for (int column = 0; column < made->columns; ++column) {
        // Stored row by row, with x running fastest. Sample 0 stands for -100 in the world.
        made->heights.push_back(
            height(column * made->spacing - kFieldRadius, row * made->spacing - kFieldRadius));
      }
    }
    field = made;
    // The field's own origin is its corner, hence the shift, which GroundAt() undoes.
    Put(HeightFieldShape{field}, {-kFieldRadius, 0, -kFieldRadius});
  }
  float GroundAt(Vec3 point) const { return field->HeightAt(point.x + kFieldRadius, point.z + kFieldRadius); }

  static SceneObject& Put(ColliderShape shape, Vec3 position, Collider::Kind kind = Collider::Kind::Solid) {
    return Build("thing", [&](SceneObject& object) {
      object.SetPosition(position);
      object.Add<Collider>(shape, kind);
      // Lets a test read a contact from the struck thing's side too.
      object.Add<Witness>();
    });
  }

  std::shared_ptr<const HeightField> field;
};
