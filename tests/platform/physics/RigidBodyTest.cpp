/*
 * Lets rigid bodies fly, fall, bounce and come to rest, and checks their motion and the collisions
 * written down by the Witness that Put() gives them. Loose() makes an ordinary body, and Shoot()
 * makes a small swept one without gravity, whose path is straight. Slow motion changes the time
 * scale and the fixed step together through SlowTimeTo().
 */
#include "platform/core/Random.h"
#include "platform/time/Time.h"
#include "tests/platform/physics/PhysicsTest.h"

namespace {

class RigidBodyTest : public PhysicsTest {
 protected:
  static RigidBody& Loose(ColliderShape shape, Vec3 position) {
    return Put(shape, position).Add<RigidBody>();
  }

  static RigidBody& Shoot(Vec3 from, Vec3 velocity) {
    RigidBody& bullet = Loose(SphereShape{.radius = 0.02f}, from);
    bullet.swept = true;
    bullet.useGravity = false;
    bullet.SetVelocity(velocity);
    return bullet;
  }

  // Only for objects built with Put(), since it counts on their having a Witness.
  static const std::vector<Collision>& CollisionsOf(const Component& part) {
    return part.Object().Get<Witness>()->collisions;
  }

  static void SlowTimeTo(float scale) {
    Time::SetScale(scale);
    // The step shrinks with the scale, so the number of steps to a frame stays the same.
    Time::SetFixedStep(Time::kNormalFixedStep * scale);
  }
};

}  // namespace

TEST_F(RigidBodyTest, AFastBulletAlwaysHitsASmallTargetFirstAndOnce) {
  const Vec3 center(150, 20, 150);
  SceneObject& target = Put(SphereShape{.radius = 0.1f}, center);
  Rng rng(2);
  for (int shot = 0; shot < 200; ++shot) {
    // The z part is fixed at 1, so the vector can never be zero when it is normalized.
    const Vec3 direction = Normalized({rng.Range(-1.0f, 1.0f), rng.Range(-1.0f, 1.0f), 1});
    // Stands just behind the target, so a bullet that skips the target hits this instead.
    SceneObject& behind = Put(BoxShape{}, center + direction * 1.5f);
    RigidBody& bullet = Shoot(center - direction * rng.Range(2.0f, 30.0f), kZero);
    // Like the game's bullet, it is given its velocity again and again.
    for (int frame = 0; frame < 15; ++frame) {
      // At 200 units a second a bullet covers 2 units in a hundredth of a second, ten times the
      // target's width.
      bullet.SetVelocity(direction * 200.0f);
      Frames();
    }
    ASSERT_EQ(CollisionsOf(bullet).size(), 1u) << shot;
    EXPECT_EQ(CollisionsOf(bullet)[0].collider, target.Get<Collider>());
    // The contact lies on the side of the target that faces the shooter, one radius from its
    // centre.
    EXPECT_LT(Distance(CollisionsOf(bullet)[0].point, center - direction * 0.1f), 0.01);
    bullet.Object().Destroy();
    behind.Destroy();
    Frames();
  }
  EXPECT_EQ(target.Get<Witness>()->collisions.size(), 200u);
}

TEST_F(RigidBodyTest, InTheDeepestSlowMotionABulletGlidesTrueAndStillHits) {
  Put(BoxShape{}, {300, 0, 300.62f});
  SlowTimeTo(0.0001f);
  RigidBody& bullet = Shoot({300, 0, 300}, {2, 0, 100});
  Frames(3);

  // Frames and steps do not line up, yet every frame shows the same advance.
  for (int frame = 0; frame < 300; ++frame) {
    const float before = bullet.Object().Position().z;
    Frames();
    // The bullet advances 0.01 units in a real second. Near 300 neighbouring floats are about 3e-5
    // apart, so the tolerance is little more than one such gap.
    ASSERT_NEAR(bullet.Object().Position().z - before, 100 * 0.0001f * frameSeconds, 4e-5) << frame;
  }
  EXPECT_NEAR(bullet.Object().Position().x, 300.001, 1e-4);
  EXPECT_TRUE(CollisionsOf(bullet).empty());
  Frames(400);
  EXPECT_EQ(CollisionsOf(bullet).size(), 1u);
  // The box's face is at 300.62 - 0.5 = 300.12, and the bullet's radius of 0.02 stops its centre
  // at 300.1.
  EXPECT_NEAR(bullet.Object().Position().z, 300.1, 0.003);
}

TEST_F(RigidBodyTest, ABulletHitsTheGroundAndPassesLayersThatItDoesNotMeet) {
  LayGround(Hills);
  Put(BoxShape{.size = Vec3(4)}, {10, 20, 10}).SetLayer(4);
  Physics::SetLayersMet(kDefaultLayer, ~MaskOf(4));
  // After a tenth of a second the bullet is at (10, 20, 10), the very centre of the box whose
  // layer it must pass.
  RigidBody& bullet = Shoot({0, 30, 0}, {100, -100, 100});
  Run(1);
  ASSERT_EQ(CollisionsOf(bullet).size(), 1u);
  const Vec3 point = CollisionsOf(bullet)[0].point;
  EXPECT_NEAR(point.y, GroundAt(point), 0.05);
}

TEST_F(RigidBodyTest, ForcesActForOneStepAndAKinematicBodyStaysPut) {
  RigidBody& body = SceneObject::Create("formless").Add<RigidBody>();
  body.useGravity = false;
  body.mass = 2;
  body.Object().SetEuler({0, 90, 0});
  // With a step of 0.02 seconds, the turned force gives 200 / 2 * 0.02 = 2 along x, and the
  // acceleration gives 1 along z. The blast, at half strength, gives 1 upwards and -1 along z,
  // which leaves (2, 1, 0).
  body.AddRelativeForce({0, 0, 200});
  body.AddForce({0, 0, 50}, ForceMode::Acceleration);
  // Half way to the edge of the blast, and lifted as much as pushed.
  body.AddExplosionForce(200 * std::sqrt(2.0f), {0, 0, 3}, 6, 3);
  // The body is 7 away from a blast that reaches 6, so nothing is added.
  body.AddExplosionForce(1000, {0, 0, 7}, 6, 3);
  Run(1);
  EXPECT_LT(Distance(body.Velocity(), {2, 1, 0}), 0.001);

  // Placing a moving body by hand keeps its velocity, which carries it on by (2, 1, 0) in the next
  // second.
  body.Object().SetPosition({0, 50, 0});
  Run(1);
  EXPECT_LT(Distance(body.Object().Position(), {2, 51, 0}), 0.1);

  body.SetKinematic(true);
  const Vec3 rest = body.Object().Position();
  body.SetVelocity({9, 9, 9});
  Run(1);
  EXPECT_EQ(body.Object().Position(), rest);
}

TEST_F(RigidBodyTest, SpentCasesTumbleLandAndStayAboveTheGround) {
  LayGround([](float x, float) { return x / 10; });
  std::vector<RigidBody*> cases;
  for (int i = 0; i < 20; ++i) {
    RigidBody& body = Loose(BoxShape{.size = {0.02f, 0.02f, 0.06f}}, {i * 0.7f, 3 + i * 0.2f, i * 1.0f});
    body.AddRelativeForce({30, 80, 0});
    body.AddRelativeTorque({500, 20, 800});
    cases.push_back(&body);
  }
  Frames(6);
  // Tilted by more than about 26 degrees, so the torque has taken hold.
  EXPECT_LT(cases[0]->Object().Up().y, 0.9);

  Run(4);
  for (const RigidBody* body : cases) {
    const Vec3 position = body->Object().Position();
    EXPECT_NEAR(position.y, GroundAt(position) + 0.02, 0.03);
    EXPECT_LT(Length(body->Velocity()), 0.3);
    EXPECT_FALSE(CollisionsOf(*body).empty());
  }
}

TEST_F(RigidBodyTest, AGrenadeBouncesOffATrunkAndSlowMotionDoesNotFlingIt) {
  LayGround(Flat);
  SceneObject& trunk = Put(CapsuleShape{.radius = 0.5f, .height = 10}, {0, 0, 3});
  RigidBody& grenade = Loose(SphereShape{.radius = 0.06f}, {0, 2, 0});
  grenade.SetVelocity({0, 1, 12});
  Run(0.5f);
  // The trunk's face is at 2.5, which the grenade reaches after about 0.2 seconds, so by now it is
  // on its way back.
  EXPECT_LT(grenade.Velocity().z, -1);
  EXPECT_EQ(trunk.Get<Witness>()->collisions.size(), 1u);

  trunk.Destroy();
  Run(8);
  SlowTimeTo(0.0001f);
  Run(1);
  // The step grows ten thousandfold at once. Nothing worked out over the tiny steps may turn into
  // speed for the resting grenade.
  SlowTimeTo(1);
  Frames(3);
  EXPECT_LT(Length(grenade.Velocity()), 0.3);
  EXPECT_NEAR(grenade.Object().Position().y, 0.06, 0.03);
}
