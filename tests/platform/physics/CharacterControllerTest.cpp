/*
 * Moves character controllers over flat and hilly ground and against walls, rocks, trunks and
 * triggers, then checks where their feet are, whether they are grounded and what they hit. Move()
 * takes a displacement and acts at once, so many checks need no frame, while triggers are noticed
 * only as frames run. The ground has to be laid before a walker is made, because Player() already
 * looks for it. What a walker hit is read from the Witness on its object.
 */
#include "platform/core/Random.h"
#include "tests/platform/physics/PhysicsTest.h"

namespace {

constexpr float kFrame = 1.0f / 60;
const CapsuleShape kTrunk{.radius = 0.6f, .height = 20};

class CharacterControllerTest : public PhysicsTest {
 protected:
  static CharacterController& Player(Vec3 feet) {
    SceneObject& object = Build("walker", [&](SceneObject& walker) {
      walker.SetPosition(feet);
      // A capsule 2 high with its centre 1 up has its lowest point at the object's origin, so the
      // object's position is where the feet are.
      walker.Add<CharacterController>(0.5f, 2.0f, kUp);
      walker.Add<Witness>();
    });
    CharacterController& controller = *object.Get<CharacterController>();
    // An empty move lets the controller find the ground, so that IsGrounded() means something
    // before the first stride.
    controller.Move(kZero);
    return controller;
  }

  static CharacterController& Animal(Vec3 feet) {
    CharacterController& animal = Player(feet);
    animal.hugsGround = animal.skirtsObstacles = true;
    animal.Object().SetLocalScale(Vec3(2));
    return animal;
  }

  static Vec3 Feet(const CharacterController& walker) { return walker.Object().Position(); }

  /// Heads straight for `goal` every frame. False if it is not there within `frames`.
  static bool Reaches(CharacterController& walker, Vec3 goal, int frames) {
    // Within 3 units counts as there. This also keeps the difference from being zero when it is
    // normalized.
    for (; frames > 0 && Distance(Feet(walker), goal) > 3; --frames) {
      // 4 units a second, so 500 frames cover about 33 units.
      walker.Move(Normalized(goal - Feet(walker)) * (4 * kFrame));
    }
    return frames > 0;
  }
};

}  // namespace

TEST_F(CharacterControllerTest, StaysGroundedUpAndDownSlopes) {
  LayGround(Hills);
  // Both start at a height of -20, below the lowest point of the hills at -7, and must be brought
  // up to the surface.
  CharacterController& player = Player({-60, -20, 0});
  CharacterController& animal = Animal({-60, -20, 10});
  for (int frame = 0; frame < 800; ++frame) {
    player.Move(Vec3(8, 0, 0) * kFrame);
    // An animal aims at a waypoint that may be higher, and moves again for gravity.
    animal.Move(Vec3(5, 2, 0) * kFrame);
    // Both moves point upwards, yet the animal has to stay on the ground downhill as well.
    animal.Move(Vec3(1, 0.4f, 0) * kFrame);
    for (const CharacterController* walker : {&player, &animal}) {
      ASSERT_TRUE(walker->IsGrounded()) << frame;
      ASSERT_NEAR(Feet(*walker).y, GroundAt(Feet(*walker)), 0.001);
    }
  }
  // Slopes must not cost the player any speed across the ground: 800 frames at 8 units a second
  // make about 106.7.
  EXPECT_NEAR(Feet(player).x, -60 + 800 * 8 * kFrame, 0.01);
}

TEST_F(CharacterControllerTest, AGentleJumpLeavesTheGroundAtAnyFrameRateAndLands) {
  LayGround(Flat);
  for (const float frame : {1.0f / 30, 1.0f / 500}) {
    // Starts at z = 3 for the long frame and z = 50 for the short one, so the two players do not
    // meet.
    CharacterController& player = Player({0, 0, 1 / frame / 10});
    ASSERT_TRUE(player.IsGrounded());
    float rise = 2;
    float airTime = 0;
    do {
      // At 500 frames a second the first stride rises only 0.004, which must not be taken for
      // walking and pulled back to the ground.
      player.Move(Vec3(5, rise, 0) * frame);
      rise -= 10 * frame;
      airTime += frame;
    } while (!player.IsGrounded() && airTime < 5);
    // Rising at 2 and slowed by 10 a second, it is back after 2 * 2 / 10 = 0.4 seconds.
    EXPECT_NEAR(airTime, 0.4, 0.08);
  }
}

TEST_F(CharacterControllerTest, ABirdFliesLowAndIsGroundedOnlyOnceItHasFallen) {
  LayGround(Flat);
  CharacterController& bird = Player({0, 0.2f, 0});
  bird.skirtsObstacles = true;
  // The bird does not hug the ground, so a level move leaves it 0.2 up.
  bird.Move({1, 0, 0});
  EXPECT_FALSE(bird.IsGrounded());
  EXPECT_FLOAT_EQ(Feet(bird).y, 0.2f);

  // The capsule's centre stays 1 above the origin. Half of the new height is 0.5, so its lowest
  // point is now 0.5 above the origin, which therefore comes to rest at -0.5.
  bird.SetHeight(1);
  bird.Move({0, -50, 0});
  EXPECT_TRUE(bird.IsGrounded());
  EXPECT_NEAR(Feet(bird).y, -0.5, 0.001);
}

TEST_F(CharacterControllerTest, SlidesAlongAWallAndReportsItsTrueVelocity) {
  LayGround(Flat);
  SceneObject& wall = Put(BoxShape{.size = {200, 40, 1}}, {0, 0, 3});
  CharacterController& player = Player(kZero);
  Frames();
  for (int frame = 0; frame < 120; ++frame) {
    // The downward part keeps the player on the ground while the wall takes away the part along z.
    player.Move(Vec3(3, -1, 4) * kFrame);
    ASSERT_TRUE(player.IsGrounded());
  }
  EXPECT_NEAR(Feet(player).x, 6, 0.05);
  // The wall's face is at 3 - 0.5 = 2.5, and the capsule's radius of 0.5 stops its centre at 2.
  EXPECT_NEAR(Feet(player).z, 2, 0.02);
  EXPECT_LT(Distance(player.Velocity(), {3, 0, 0}), 0.1);
  const auto& hits = player.Object().Get<Witness>()->controllerHits;
  ASSERT_FALSE(hits.empty()) << "the wall was never reported";
  EXPECT_EQ(hits.back().collider, wall.Get<Collider>());

  // One stride far longer than the wall is thick must not jump over it.
  player.Move({0, 0, 50});
  EXPECT_NEAR(Feet(player).z, 2, 0.02);
}

TEST_F(CharacterControllerTest, AStrideStopsAtWhatItOnlyJustReaches) {
  // Strides that meet nothing skip their sweeps: the room they look at must hold the whole stride, any way.
  LayGround(Flat);
  struct Case {
    Vec3 stride;
    // The gap between the capsule's side at the end of the stride and the wall. Negative means
    // that the wall is met just before the end: for a stride of 3 and -0.002 the face is 3.498
    // from the start.
    float wallBeyondReach;
    bool stopped;
  };
  const Case cases[] = {
      {{3, 0, 0}, -0.002f, true}, {{3, 0, 0}, 0.05f, false},   {{-2, 0, -2}, -0.002f, true},
      {{0, 0, 4}, 0.05f, false},  {{0, -1, 4}, -0.002f, true}, {{0, 0.5f, -4}, -0.002f, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << test.stride.x << " " << test.stride.z << " " << test.wallBeyondReach);
    const Vec3 start(100, 0, 100);
    // Reach is measured across the ground only, so a stride's rise or fall does not count.
    const Vec3 across = Normalized(Vec3(test.stride.x, 0, test.stride.z));
    // The capsule's radius is 0.5: its side touches the wall at the very end of the stride, or just after.
    const Vec3 face =
        start + across * (Length(Vec3(test.stride.x, 0, test.stride.z)) + 0.5f + test.wallBeyondReach);
    // The box is 20 deep, so its centre lies 10 behind the face. Turning it squares that face to
    // the stride.
    SceneObject& wall = Put(BoxShape{.size = {20, 40, 20}}, face + across * 10.0f);
    wall.SetRotation(LookRotation(across));
    CharacterController& player = Player(start);
    player.Move(test.stride);
    const float travelled = glm::dot(Feet(player) - start, across);
    if (test.stopped) {
      EXPECT_LT(travelled, Distance(face, start) - 0.5f);
      EXPECT_FALSE(player.Object().Get<Witness>()->controllerHits.empty());
    } else {
      EXPECT_NEAR(travelled, Length(Vec3(test.stride.x, 0, test.stride.z)), 1e-4);
    }
    // Both go before the next case, which starts from the same spot.
    player.Object().Destroy();
    wall.Destroy();
    Frames();
  }
}

TEST_F(CharacterControllerTest, AFallLandsOnARockAndAJumpStopsUnderARoof) {
  LayGround(Flat);
  // Both are farther off than the room that the broadphase leaves about a collider.
  Put(BoxShape{.size = {4, 2, 4}}, kZero);
  CharacterController& faller = Player({0, 1.6f, 0});
  // The rock's top is at 1, and the full stride would have ended at 0.6, inside it.
  faller.Move({0.1f, -1, 0});
  EXPECT_NEAR(Feet(faller).y, 1, 0.02);

  Put(BoxShape{.size = {4, 1, 4}}, {20, 3, 0});
  CharacterController& jumper = Player({20, 0, 0});
  // The roof's underside is at 3 - 0.5 = 2.5. A capsule 2 high can therefore rise only 0.5 of the
  // 1 asked for.
  jumper.Move({0, 1, 0});
  EXPECT_NEAR(Feet(jumper).y, 0.5f, 0.02);
}

TEST_F(CharacterControllerTest, StandsOnALowRockAndIsPutOutOfATrunk) {
  LayGround(Flat);
  Put(BoxShape{.size = {4, 2, 4}}, kZero);
  CharacterController& player = Player({0, 3, 0});
  player.Move({0, -5, 0});
  player.Move({0.5f, 0, 0});
  EXPECT_TRUE(player.IsGrounded());
  EXPECT_NEAR(Feet(player).y, 1, 0.02);

  Put(kTrunk, {20, 0, 0});
  // Set directly to a place inside the trunk, without a move. The empty move that follows must
  // push it out until the axes are 0.6 + 0.5 = 1.1 apart.
  player.Object().SetPosition({20.1f, 0, 0});
  player.Move(kZero);
  EXPECT_NEAR(Distance(Feet(player), {20, 0, 0}), 1.1, 0.03);
}

TEST_F(CharacterControllerTest, AnAnimalGetsRoundWhateverIsDeadAhead) {
  LayGround(Flat);
  Put(kTrunk, {0, 0, 10});
  Put(BoxShape{.size = {8, 3, 2}}, {20, 0, 10});
  Put(SphereShape{.radius = 2}, {40, -0.5f, 10});
  for (const float x : {59.0f, 61.0f}) Put(kTrunk, {x, 0, 10});  // Too narrow to pass between.

  for (const float x : {0.0f, 20.0f, 40.0f, 60.0f}) {
    // Each animal heads for the exact middle of its obstacle, where sliding alone would favour
    // neither side. Stopping 3 short leaves 22 units, or 330 frames in a straight line, and the
    // other 170 are for the detour.
    EXPECT_TRUE(Reaches(Animal({x, 0, 0}), {x, 0, 25}, 500)) << x;
  }
}

TEST_F(CharacterControllerTest, AnimalsCrossAHillyForestAndPassThroughEachOther) {
  constexpr Layer kAnimals = 5;
  // Every animal heads for the same goal and those that arrive stay there, so they would block one
  // another if their layer met itself.
  Physics::SetLayersMet(kAnimals, ~MaskOf(kAnimals));
  LayGround(Hills);
  Rng rng(3);
  const auto onGround = [&](float x, float z) { return Vec3(x, GroundAt({x, 0, z}), z); };
  for (int i = 0; i < 500; ++i) {
    // One in four is a boulder, and the rest are trunks.
    const ColliderShape shape = i % 4 ? ColliderShape(kTrunk) : SphereShape{rng.Range(0.5f, 2.0f)};
    Put(shape, onGround(rng.Range(-90.0f, 90.0f), rng.Range(-70.0f, 70.0f)));
  }
  for (int i = 0; i < 40; ++i) {
    // Starts and goal lie at z = -80 and 80, outside the forest, which ends at 70 either way.
    CharacterController& animal = Animal(onGround(rng.Range(-60.0f, 60.0f), -80));
    animal.Object().SetLayer(kAnimals);
    EXPECT_TRUE(Reaches(animal, onGround(0, 80), 3600)) << i;
  }
}

TEST_F(CharacterControllerTest, EntersATriggerOnceAndStaysEveryStep) {
  frameSeconds = 0.02f;
  SceneObject& volume = Put(BoxShape{.size = Vec3(10)}, {20, 0, 0}, Collider::Kind::Trigger);
  CharacterController& walker = Player(kZero);
  const Witness& witness = *walker.Object().Get<Witness>();
  Frames(5);
  EXPECT_EQ(witness.stays, 0);

  // Lands in the middle of the volume, which spans 15 to 25 on x.
  walker.Move({20, 0, 0});
  Frames(10);
  EXPECT_EQ(witness.enters, 1);
  EXPECT_NEAR(witness.stays, 10, 1);
  // Both sides of the contact are told equally often.
  EXPECT_EQ(volume.Get<Witness>()->stays, witness.stays);

  // Switched off, it neither moves nor is noticed.
  walker.SetEnabled(false);
  walker.Move({20, 0, 0});
  Frames(5);
  EXPECT_NEAR(witness.stays, 10, 1);
  walker.SetEnabled(true);
  Frames(2);
  // Coming back on counts as entering anew. It also shows that the move made while switched off
  // did nothing, since the walker is still inside.
  EXPECT_EQ(witness.enters, 2);

  // A long frame holds several steps, but whoever is removed in one is not seen in the next.
  const int stays = volume.Get<Witness>()->stays;
  walker.Object().Destroy();
  frameSeconds = 0.1f;
  Frames();
  EXPECT_EQ(volume.Get<Witness>()->stays, stays);
}

TEST_F(CharacterControllerTest, ALooseBodyIsReportedButDoesNotBlock) {
  SceneObject& crate = Put(BoxShape{}, {0, 1, 3});
  RigidBody& body = crate.Add<RigidBody>();
  CharacterController& player = Player(kZero);
  player.Move({0, 0, 6});

  // The player goes the whole 6 units, straight through the crate at 3.
  EXPECT_FLOAT_EQ(Feet(player).z, 6);
  const auto& hits = player.Object().Get<Witness>()->controllerHits;
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].body.Get(), &body);
  // The direction is reported with unit length, not with the length of the stride.
  EXPECT_EQ(hits[0].moveDirection, kForward);
}
