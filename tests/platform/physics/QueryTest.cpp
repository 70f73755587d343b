/*
 * Casts rays and a sphere at shapes placed by hand and compares the answers with surfaces worked
 * out from their sizes. The fixture is PhysicsTest under another name, so things come from Put()
 * and the ground from LayGround(). The queries are asked right after objects are moved, scaled or
 * switched, without a frame between, so they must see the current state.
 */
#include "platform/core/Random.h"
#include "tests/platform/physics/PhysicsTest.h"

using QueryTest = PhysicsTest;

namespace {

// The ray starts 50 before the target and ends 50 behind it, so whatever else stands on that line
// is found too. Empty on a miss.
std::optional<RaycastHit> ShootAt(Vec3 target, LayerMask mask = kAllLayers) {
  return Physics::Raycast(target - kForward * 50.0f, kForward, 100, mask);
}

}  // namespace

TEST_F(QueryTest, AFarRayFindsEachShapeAtItsScaledSurface) {
  struct Case {
    ColliderShape shape;
    // How far the surface lies in front of the thing's centre once its size is doubled. The box
    // gives 0.2 / 2 * 2 = 0.2. The shifted sphere begins 0.5 behind the centre, which doubles to
    // -1.
    float depth;
  };
  const Case cases[] = {
      {BoxShape{.size = {1, 1, 0.2f}}, 0.2f},
      {SphereShape{.radius = 0.1f}, 0.2f},
      {SphereShape{.radius = 0.5f, .center = {0, 0, 1}}, -1},
      {CapsuleShape{.radius = 0.25f, .height = 3}, 0.5f},
      {CapsuleShape{.radius = 0.25f, .height = 3, .axis = CapsuleShape::Axis::Z}, 3},
  };
  for (const Case& c : cases) {
    SceneObject& thing = Put(c.shape, {0, 0, 390});
    thing.SetLocalScale(Vec3(2));
    // The direction is not of unit length, but the distance must still come back in world units.
    const auto hit = Physics::Raycast(kZero, {0, 0, 7}, 400);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, thing.Get<Collider>());
    EXPECT_NEAR(hit->distance, 390 - c.depth, 0.02);
    EXPECT_NEAR(hit->point.z, 390 - c.depth, 0.02);
    EXPECT_LT(hit->normal.z, -0.99);
    // Ends 0.1 short of the surface and so finds nothing.
    EXPECT_FALSE(Physics::Raycast(kZero, kForward, 389.9f - c.depth));
    thing.SetActive(false);
  }
}

TEST_F(QueryTest, RaysMeetTheGroundThatWalkersStandOn) {
  LayGround(Hills);
  Rng rng(1);
  for (int i = 0; i < 500; ++i) {
    Vec3 target(rng.Range(-95.0f, 95.0f), 0, rng.Range(-95.0f, 95.0f));
    target.y = GroundAt(target);
    // Straight down, at a graze, and from beyond the edge.
    const Vec3 side(rng.Range(-1.0f, 1.0f), 0, rng.Range(-1.0f, 1.0f));
    const Vec3 origins[] = {target + kUp * 30.0f, side * 95.0f + kUp * 9.0f, side * 150.0f + kUp * 200.0f};
    // Takes the three kinds of origin in turn.
    const Vec3 from = origins[i % 3];
    const auto hit = Physics::Raycast(from, target - from, 400);
    ASSERT_TRUE(hit) << i;
    // A nearer slope may stop the ray before its target, so the height is compared at the point
    // that was hit.
    EXPECT_NEAR(hit->point.y, GroundAt(hit->point), 0.005);
    EXPECT_LE(hit->distance, Distance(from, target) + 0.02);
    // The slopes reach 40 degrees, whose cosine is about 0.77.
    EXPECT_GT(hit->normal.y, 0.7);
    // From just under the surface, looking up, the ground is not hit.
    EXPECT_FALSE(Physics::Raycast(target - kUp * 0.001f, kUp, 2.2f));
  }
}

TEST_F(QueryTest, ARayTakesTheNearestSolidOnItsLayersThatItIsNotInside) {
  Put(BoxShape{}, kZero);
  Put(BoxShape{}, {0, 0, 2}, Collider::Kind::Trigger);
  SceneObject& far = Put(BoxShape{}, {0, 0, 9});
  SceneObject& near = Put(BoxShape{}, {0, 0, 5});
  // The box around the origin holds the ray's start and the one at 2 is a trigger, so the first
  // that counts is at 5.
  EXPECT_EQ(Physics::Raycast(kZero, kForward, 20)->collider, near.Get<Collider>());

  near.SetLayer(3);
  EXPECT_EQ(Physics::Raycast(kZero, kForward, 20, ~MaskOf(3))->collider, far.Get<Collider>());
  EXPECT_EQ(Physics::Raycast(kZero, kForward, 20, MaskOf(3))->collider, near.Get<Collider>());
  // A ray without a direction is a miss and not an error.
  EXPECT_FALSE(Physics::Raycast(kZero, kZero, 20));
}

TEST_F(QueryTest, AColliderFollowsItsAncestorsAndItsSwitches) {
  SceneObject& animal = SceneObject::Create("animal");
  SceneObject& bone = animal.AddChild("bone");
  SceneObject& zone = bone.AddChild("zone", {1, 0, 0});
  Collider& collider = zone.Add<Collider>(SphereShape{.radius = 0.2f});
  EXPECT_TRUE(ShootAt({1, 0, 0}));

  animal.SetPosition({20, 0, 0});
  zone.Position();  // Somebody else reads the pose between two moves.
  bone.SetLocalEuler({0, 0, 90});
  animal.SetLocalScale(Vec3(3));
  EXPECT_FALSE(ShootAt({1, 0, 0}));
  // The bone's quarter turn takes the zone from (1, 0, 0) to (0, 1, 0), and the scale and position
  // bring it to (20, 3, 0). Its radius grows to 0.6, without which a ray 0.5 off would miss.
  EXPECT_TRUE(ShootAt({20.5f, 3, 0}));

  animal.SetActive(false);
  EXPECT_FALSE(ShootAt({20, 3, 0}));
  // Moved while switched off, it must be found at the new place once it is on again.
  animal.SetPosition(kZero);
  animal.SetActive(true);
  EXPECT_TRUE(ShootAt({0, 3, 0}));
  collider.SetEnabled(false);
  EXPECT_FALSE(ShootAt({0, 3, 0}));

  collider.SetEnabled(true);
  animal.Destroy();
  Frames();
  EXPECT_FALSE(ShootAt({0, 3, 0}));
}

TEST_F(QueryTest, ASphereListsWhatItTouchesInAFixedOrder) {
  LayGround(Flat);
  SceneObject& first = Put(CapsuleShape{}, {5.4f, 1, 0});
  SceneObject& second = Put(BoxShape{}, {0, 1, 0});
  Put(SphereShape{}, {4, 1, 4});  // Within the sphere's bounding box only.
  Put(BoxShape{}, {1, 1, 0}, Collider::Kind::Trigger);

  const auto touched = Physics::OverlapSphere({0, 1, 0}, 5);
  ASSERT_EQ(touched.size(), 3u);
  EXPECT_EQ(touched[0]->GetRole(), Collider::kGround);
  // The capsule's centre is 5.4 away, outside the radius, and only its side is touched. It comes
  // before the box because it was made first, although the box is nearer.
  EXPECT_EQ(touched[1], first.Get<Collider>());
  EXPECT_EQ(touched[2], second.Get<Collider>());
  // The sphere's lowest point is 0.1 above the ground.
  EXPECT_TRUE(Physics::OverlapSphere({30, 5.1f, 0}, 5).empty());
}
