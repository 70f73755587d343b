// How one animal moves, reacts and dies.
#include "content/Layers.h"
#include "game/weapons/playercontroller.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/CharacterController.h"
#include "platform/rendering/Renderer.h"
#include "tests/game/hunt/HuntTest.h"

namespace Korvel {
namespace {

using enum AnimalState;
using enum AnimalColliderType;

class AnimalTest : public HuntTest {
 protected:
  // Both speeds are in units per second, as TravelIn(1) measures them. A result over 5 can
  // therefore only mean running.
  static constexpr float kWalkSpeed = 3.2375f;
  static constexpr float kRunSpeed = 5.55f;

  /// One skittish animal, nearer to the escape zone on its left, and a far one that keeps the level going.
  void PlayWithRunner() {
    Play(kSkittishLevel, [this] {
      AddAnimal({OnGround(0, 30), OnGround(0, 60)}).fararHoSktaHai = true;
      AddAnimal({OnGround(0, 180)}).fararHoSktaHai = true;
      // From the runner's start at x = 0 the zones lie 60 to the left and 120 to the right. The
      // farther one is chosen, so flight goes along +x and the tests read the x of the travel.
      AddVolume("Finish", OnGround(-60, 30));
      AddVolume("Finish", OnGround(120, 30));
    });
  }
  Vec3 Where() const { return animals[0]->Object().Position(); }
  // Gives the straight line between start and end, not the path walked, so it equals speed only if
  // the animal doesn't turn around meanwhile.
  Vec3 TravelIn(float seconds) {
    const Vec3 before = Where();
    Run(seconds);
    return Where() - before;
  }
  // Compares with the ground at x = 0 for the animal's own z, so it relies on the height hardly
  // changing across x.
  float Altitude() const { return Where().y - OnGround(0, Where().z).y; }
  // A timeout returns false and doesn't fail the test, so the caller has to check the result.
  [[nodiscard]] bool Becomes(AnimalState state, float within = 5) {
    return RunUntil([=, this] { return animals[0]->myState == state; }, within);
  }
};

TEST_F(AnimalTest, ItDropsToTheGroundAndWalksToAndFroFacingItsWay) {
  // Starts five units above the ground to show the drop, which the two seconds below leave time
  // for.
  Play(0, [this] { AddAnimal({OnGround(0, 30) + kUp * 5.0f, OnGround(20, 40), OnGround(0, 50)}); });
  Run(2);
  EXPECT_NEAR(Altitude(), 0, 0.1f);
  const Vec3 travel = TravelIn(1);
  EXPECT_NEAR(Length(travel), kWalkSpeed, 0.15f);
  // A dot product over 0.99 allows about 8 degrees between where it faces and where it goes.
  EXPECT_GT(glm::dot(Normalized(travel), animals[0]->Object().Forward()), 0.99f);
  // After the last point it comes back by the second one, so the route is walked back and forth
  // and not as a ring.
  for (const Vec3 point : {OnGround(20, 40), OnGround(0, 50), OnGround(20, 40)}) {
    EXPECT_TRUE(RunUntil([&] { return Distance(Where(), point) < 3.1f; }, 10));
  }
  EXPECT_NEAR(Altitude(), 0, 0.1f);
  EXPECT_FLOAT_EQ(GenericAnimal::ScaledSpeed(3, 1), 4.44f);
}

TEST_F(AnimalTest, ALostAnimalIsPutBackAndOneWithoutPointsIsRemoved) {
  Play(0, [this] {
    AddAnimal({OnGround(0, 30)});
    AddAnimal({});
  });
  // The handle turns false once its animal has been destroyed.
  EXPECT_FALSE(animals[1]);
  EXPECT_EQ(Logged("has no waypoints"), 1);
  EXPECT_EQ(Hub().spawnedEnemies.size(), 1u);
  animals[0]->Object().SetPosition({600, 0, 0});
  Frames(2);
  EXPECT_LT(Distance(Where(), OnGround(0, 30)), 0.2f);
}

TEST_F(AnimalTest, ANearShotSendsItToTheFarthestZoneOnce) {
  PlayWithRunner();
  // This shot falls 160 from the animal at z = 30 and leaves it walking. The next one, at the
  // origin, is only 30 away.
  Hub().NazdeekWalaAnimalFararKraDo({0, 0, -130});
  EXPECT_EQ(animals[0]->myState, WALK);
  Hub().NazdeekWalaAnimalFararKraDo(kZero);
  EXPECT_TRUE(Plays(animals[0], "alert"));
  EXPECT_TRUE(Hub().suspenseAS->IsPlaying());
  EXPECT_LT(Length(TravelIn(2.2f)), 0.01f);

  // It stood still through the 2.2 seconds above and has 0.7 more to start, so the fright must
  // last between 2.2 and 2.9 seconds.
  ASSERT_TRUE(Becomes(RUN, 0.7f));
  EXPECT_FALSE(Hub().suspenseAS->IsPlaying());
  // A second to turn and get going, so the next line measures full speed.
  Run(1);
  EXPECT_NEAR(TravelIn(1).x, kRunSpeed, 0.2f);
  // Even a shot right beside the second animal no longer starts a flight, because the fright comes
  // once.
  Hub().NazdeekWalaAnimalFararKraDo(OnGround(0, 180));
  EXPECT_EQ(animals[1]->myState, IDLE);
}

TEST_F(AnimalTest, NothingFleesOnTheFirstLevelsOrWithoutAZone) {
  // The lower level has a zone but is too early, and the higher one is late enough but has no
  // zone, so each case lacks exactly one condition.
  for (const int level : {kSkittishLevel - 1, kSkittishLevel}) {
    Play(level, [=, this] {
      AddAnimal({OnGround(0, 30)}).fararHoSktaHai = true;
      if (level < kSkittishLevel) AddVolume("Finish", OnGround(60, 30));
    });
    Hub().NazdeekWalaAnimalFararKraDo(kZero);
    EXPECT_EQ(animals[0]->myState, IDLE);
  }
}

TEST_F(AnimalTest, ItHoldsDuringAPauseAndAFlinchEndsAfterIt) {
  PlayWithRunner();
  Hub().NazdeekWalaAnimalFararKraDo(kZero);
  ASSERT_TRUE(Becomes(RUN));
  Hub().PauseGame();
  EXPECT_EQ(TravelIn(3), kZero);
  Hub().Resume();

  Shoot(animals[0], 10);
  Hub().PauseGame();
  // Three paused seconds must not use up the flinch: it is still flinching before Resume(), and
  // within the second after it the animal runs again.
  Run(3);
  EXPECT_EQ(animals[0]->myState, GETHIT);
  Hub().Resume();
  EXPECT_GT(TravelIn(1).x, 3);
}

TEST_F(AnimalTest, HitsDuringItsFrightNeverKeepItFromRunning) {
  // The delays reach from the start of the fright to the moments around its end, between 2.2 and
  // 2.9 seconds, where a hit could get in the way of the change to running.
  for (const float delay : {0.0f, 1.0f, 2.0f, 2.2f, 2.4f, 2.6f}) {
    PlayWithRunner();
    Hub().NazdeekWalaAnimalFararKraDo(kZero);
    Run(delay);
    Shoot(animals[0], 10);
    Run(4);
    EXPECT_GT(TravelIn(1).x, 5) << "hit after " << delay;
  }
}

TEST_F(AnimalTest, ExtraTimeNeverRestoresAFlinchOrAFright) {
  for (const int hits : {0, 1, 2}) {
    PlayWithRunner();
    Hub().NazdeekWalaAnimalFararKraDo(kZero);
    ASSERT_TRUE(Becomes(RUN));
    for (int i = 0; i < hits; ++i) Shoot(animals[0], 10);
    Hub().levelPlayTime = 0.01f;
    ASSERT_TRUE(Shows(UIState::TIMEUP_FAILED));
    Hub().RewardExtraTime();
    // Running for the whole two seconds would cover 11.1, so more than 8 allows a loss of about
    // half a second. Walking would cover only 6.5.
    EXPECT_GT(TravelIn(2).x, 8) << hits << " hits";
  }
}

TEST_F(AnimalTest, OnlyLevelsThatAllowItRaiseTheAlarm) {
  for (const bool allowed : {false, true}) {
    Goals(0).aiAdjustable = allowed;
    Play(0, [this] {
      AddAnimal({OnGround(0, 100)}).canAttack = true;
      AddAnimal({OnGround(0, 30)});
    });
    Hub().AlertNearbyAnimals();
    // The second alarm must not count the same animal twice: the total stays at 1, and it falls to
    // 0 when that animal dies.
    Hub().AlertNearbyAnimals();
    EXPECT_EQ(Hub().alertedEnemies, allowed ? 1 : 0);
    // Towards the player is -z. Walking covers about 6.5 in two seconds, so passing 8 means it
    // came at a run.
    EXPECT_EQ(TravelIn(2).z < -8, allowed);
    Shoot(animals[0]);
    EXPECT_EQ(Hub().alertedEnemies, 0);
  }
}

TEST_F(AnimalTest, SniffingFindsThePlayerOnlyNearby) {
  Goals(0).aiAdjustable = true;
  for (const float distance : {30.0f, 12.0f}) {
    Play(0, [=, this] {
      GenericAnimal& wolf = AddAnimal({OnGround(0, distance)});
      wolf.canAttack = true;
      wolf.detectionLayers = MaskOf(content::kPlayerLayer);
      wolf.detectTags = {"Hare"};
    });
    Hub().playerController->Object().SetTag("Player");
    animals[0]->DoSniffing();
    // 20 merely separates the two cases; the test shows that the reach lies somewhere between 12
    // and 30.
    EXPECT_EQ(Becomes(ATTACK), distance < 20);
  }
}

TEST_F(AnimalTest, TheDeathClipFollowsTheZoneAndWhatItWasDoing) {
  struct Case {
    AnimalState state;
    AnimalColliderType zone;
    std::string_view clip;
  };
  // A standing animal falls by the side that was hit, so BODY_RIGHT gives "death R", but an
  // attacking or flinching one plays "death L" for the same zone. An alerted one ignores even a
  // hit to the head and plays plain "death".
  for (const Case& test : {Case{IDLE, BODY_FRONT, "death F"}, Case{IDLE, BODY_RIGHT, "death R"},
                           Case{IDLE, HEAD_LEFT, "head death L"}, Case{WALK, HEAD_RIGHT, "run head death R"},
                           Case{RUN, BODY_LEFT, "run death"}, Case{ALERTED, HEAD_LEFT, "death"},
                           Case{ATTACK, BODY_RIGHT, "death L"}, Case{GETHIT, BODY_RIGHT, "death L"}}) {
    PlayWithHerd(0, 2);
    // Written directly, so the shot finds the animal in that state without having to bring it
    // about.
    animals[0]->myState = test.state;
    Shoot(animals[0], 100, test.zone);
    EXPECT_TRUE(Plays(animals[0], test.clip)) << test.clip;
    EXPECT_FLOAT_EQ(animals[0]->Object().Get<AnimalAnimationManager>()->GetDeathPlayingAnimationClipTime(),
                    kClipSeconds + 0.25f);
  }
}

TEST_F(AnimalTest, ARunnerSlidesWithoutEscapingAndItsBodyIsClearedAway) {
  PlayWithRunner();
  Hub().NazdeekWalaAnimalFararKraDo(kZero);
  // Shot 7 short of the zone's centre at 120, it slides about 5 further. That brings it close to
  // the zone, yet a dead animal must not count as escaped.
  ASSERT_TRUE(RunUntil([this] { return Where().x > 113; }));
  Shoot(animals[0]);
  EXPECT_FALSE(animals[0]->colliders[0]->IsActive());
  EXPECT_NEAR(TravelIn(1.5f).x, 5, 0.3f);
  EXPECT_EQ(Hub().EnemyFararCount, 0);
  EXPECT_EQ(TravelIn(3), kZero);
  EXPECT_TRUE(RunUntil([this] { return !animals[0]; }, 11));
}

TEST_F(AnimalTest, ABirdKeepsItsHeightUntilItIsShot) {
  Play(0, [this] {
    AddAnimal({{0, 20, 30}, {60, 20, 30}}, [](GenericAnimal& bird) { bird.isBird = true; });
    AddAnimal({OnGround(0, 50)});
  });
  Run(3);
  EXPECT_NEAR(Where().y, 20, 0.01f);
  Shoot(animals[0]);
  // It falls about 9 in the first second from a height of 20, so it is still in the air here and
  // the impact clip comes later.
  EXPECT_NEAR(TravelIn(1).y, -9, 1);
  ASSERT_TRUE(RunUntil([this] { return Plays(animals[0], "impact"); }, 1));
  EXPECT_NEAR(Altitude(), 0, 0.8f);
}

TEST_F(AnimalTest, TheSlowBulletFreezesItAndAMissLetsItGo) {
  PlayWithRunner();
  Run(1);
  animals[0]->SlowMotionCameraActivated();
  EXPECT_EQ(TravelIn(1), kZero);
  animals[0]->SlowMotionCameraDeActivated();
  EXPECT_NEAR(Length(TravelIn(1)), kWalkSpeed, 0.15f);
}

TEST_F(AnimalTest, TheXRayViewLeavesOnlyOrgansToHitUntilItDies) {
  Goals(0).lungsshotLevel = true;
  PlayWithHerd(0, 2);
  const auto body = animals[0]->Object().Get<Renderer>();
  // Kept from before the first toggle, to compare with once the view is off again.
  const auto coat = body->material;
  const auto zones = [this] { return animals[0]->Object().GetAllInChildren<EnemyCollider>().size(); };
  Hub().ToggleXRayView(false);
  EXPECT_EQ(body->material, Hub().xRayMaterial_Body);
  EXPECT_EQ(zones(), 4u);
  Hub().ToggleXRayView(false);
  EXPECT_EQ(body->material, coat);
  EXPECT_EQ(zones(), 9u);

  Hub().ToggleXRayView(false);
  // Killed while the view is on: the coat has to come back without another toggle, and no zone may
  // be left to hit.
  Shoot(animals[0], 100, LUNGSSHOT);
  EXPECT_EQ(body->material, coat);
  EXPECT_EQ(zones(), 0u);
  EXPECT_EQ(Hub().GetLungshotCount(), 0);
}

}  // namespace
}  // namespace Korvel
