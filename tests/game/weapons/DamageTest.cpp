// The shot engine: what a shot does to what it meets.
#include "game/KorvelGameplayKit/Utils/Bullet.h"
#include "platform/physics/Collision.h"
#include "tests/game/weapons/RangeTest.h"

namespace {

using namespace Korvel;
using DamageTest = RangeTest;

TEST_F(DamageTest, FollowsTheZoneAndTheDistance) {
  Enter(kRifle);
  raycastfire& engine = ShotEngine();
  // A round figure set by hand, so the expected values below do not hang on the rifle's own
  // damage.
  engine.damage = 50;
  const Vec3 eye = engine.Object().Position();

  // A plate of our own on a deer, well clear of its body, so that the distance is exact.
  GenericAnimal& deer = AddDeer(-50);
  SceneObject& plate = AddObstacle(kZero, {1, 1, 0.2f}, content::kHitZoneLayer);
  plate.SetParent(&deer.Object());
  const auto damageAt = [&](float distance) {
    // The plate is 0.2 thick, so its near face lies 0.1 before its centre. Adding that much puts
    // the face exactly at the distance asked for.
    plate.SetPosition(eye + kForward * (distance + 0.1f));
    // The direction is three units long on purpose: the reckoned distance must not depend on its
    // length. The call also leaves its result in distanceDamage, which is read next.
    EXPECT_EQ(engine.PreFireBullet(eye, kForward * 3.0f).animal.Get(), &deer.Object());
    return engine.distanceDamage;
  };
  EXPECT_EQ(damageAt(100), 50) << "a collider that names no zone";

  EnemyCollider& marker = plate.Add<EnemyCollider>();
  // Body, legs and HEADSHOT lose damage in a straight line towards 140 units: at 70 that is 50 *
  // (1 - 70 / 140) = 25. Under 10 units the body row keeps the full 50. HEAD_LEFT and HEAD_RIGHT
  // give 1.5 times the damage near and far, and a bird takes ten times as much, so 25 becomes 250.
  const struct {
    Zone zone;
    float distance;
    bool bird;
    float damage;
  } cases[] = {
      {Zone::BODY_LEFT, 9.99f, false, 50},  {Zone::BODY_LEFT, 10.01f, false, 46.43f},
      {Zone::LEGS, 70, false, 25},          {Zone::BODY_RIGHT, 139.99f, false, 0},
      {Zone::TAIL, 141, false, 33.33f},     {Zone::HEAD_LEFT, 300, false, 75},
      {Zone::HEAD_RIGHT, 5, false, 75},     {Zone::HEADSHOT, 70, false, 25},
      {Zone::LUNGSSHOT, 139, false, 57.5f}, {Zone::BODY_FRONT, 70, true, 250},
      {Zone::HEAD_LEFT, 70, true, 750},
  };
  for (const auto& shot : cases) {
    marker.colliderType = shot.zone;
    deer.isBird = shot.bird;
    EXPECT_NEAR(damageAt(shot.distance), shot.damage, 0.02f) << "at " << shot.distance;
  }

  // distanceDamage alone does not tell a hit from a miss, so the animal has to be looked at first.
  EXPECT_FALSE(engine.PreFireBullet(eye, kUp).animal);
  EXPECT_EQ(engine.distanceDamage, 750) << "a miss keeps the last reckoning";
}

TEST_F(DamageTest, TheFreeRifleKillsWithOneGoodShotOrTwoPoorOnes) {
  Enter(kRifle);
  GenericAnimal& first = AddDeer(120);
  ShootAt(MiddleOf(first, Zone::LUNGSSHOT));
  EXPECT_TRUE(first.isDead);
  EXPECT_EQ(first.deadByAnimalCollider->colliderType, Zone::LUNGSSHOT);
  EXPECT_EQ(Time::Scale(), 1) << "other animals are left";

  GenericAnimal& second = AddDeer(70);
  WaitUntilReady();
  ShootAt(MiddleOf(second, Zone::BODY_RIGHT));
  // At 70 units the shot takes about 65 of the 100, so a second one like it is needed and enough.
  EXPECT_NEAR(HealthOf(second), 35, 1);
  WaitUntilReady();
  ShootAt(MiddleOf(second, Zone::BODY_RIGHT));
  EXPECT_TRUE(second.isDead);
}

TEST_F(DamageTest, CoverTakesTheShotAndShowsIt) {
  Enter(kRifle);
  GenericAnimal& deer = AddDeer(30);
  AddObstacle({0, 2, 15}, {4, 4, 1});
  ShootAt(MiddleOf(deer, Zone::LUNGSSHOT));
  EXPECT_EQ(HealthOf(deer), 100);
  // The cover is centred on 15 and one unit thick, so its near face, where the splinters belong,
  // is at 14.5.
  EXPECT_NEAR(Scenes::FindByName("Splinters")->Position().z, 14.5f, 0.05f);

  WaitUntilReady();
  // A point on the bare ground in front of the cover, which gives dust in place of splinters.
  ShootAt({3, 0, 8});
  EXPECT_LT(Distance(Scenes::FindByName("Dust")->Position(), {3, 0, 8}), 0.05f);
  Run(2);
  EXPECT_FALSE(Scenes::FindByName("Dust"));
}

TEST_F(DamageTest, AnArrowWoundsOnlyWhenItArrivesAndOnlyOnce) {
  Enter(kCrossbow);
  GenericAnimal& deer = AddDeer(100);
  ShootAt(MiddleOf(deer, Zone::BODY_RIGHT));
  const Ref<Bullet> arrow = Scenes::FindFirst<Bullet>();
  const float damage = arrow->damage;
  EXPECT_NEAR(damage, 48, 1);
  // The arrow is still in the air, so its damage is known but not yet taken.
  Run(0.2f);
  EXPECT_EQ(HealthOf(deer), 100);

  ASSERT_TRUE(RunUntil([&] { return arrow->HasHit(); }, 1));
  // A second collision is handed to the spent arrow, and the health below must show the damage
  // taken once.
  arrow->OnCollision({.collider = deer.Object().GetInChildren<EnemyCollider>()->Object().Get<Collider>()});
  Run(0.6f);
  EXPECT_EQ(HealthOf(deer), 100 - damage);
  EXPECT_FALSE(arrow);
}

TEST_F(DamageTest, AnArrowAimedAheadOfAnAnimalStillWounds) {
  Enter(kBow);
  GenericAnimal& deer = AddDeer(100);
  const Vec3 lead{6, 0, 0};
  ShootAt(MiddleOf(deer, Zone::BODY_RIGHT) + lead);
  // The shot goes six units beside the deer, which is then moved into its path. The hit must
  // therefore come from the arrow's flight and not from what was in the sights at the trigger.
  deer.Object().SetPosition(deer.Object().Position() + lead);
  Run(1);
  EXPECT_TRUE(deer.isDead);
}

TEST_F(DamageTest, TheKnifeReachesThreeUnits) {
  Enter(kRifle);
  GenericAnimal& deer = AddDeer(-50);
  // The flank is one unit thick, so its near face is at 3.3, out of reach. Moved to 3 it is at
  // 2.5, and the knife takes 50.
  SceneObject& flank = AddObstacle({0, 1.5f, 3.8f}, {4, 4, 1}, content::kHitZoneLayer);
  flank.SetParent(&deer.Object());
  Tap(Key::V);
  EXPECT_TRUE(Gun().IsRetracted());
  WaitUntilReady();
  EXPECT_EQ(HealthOf(deer), 100);

  flank.SetPosition({0, 1.5f, 3});
  Tap(Key::V);
  WaitUntilReady();
  EXPECT_EQ(HealthOf(deer), 50);
}

TEST_F(DamageTest, AGrenadeWoundsWhoeverIsNearItsBlast) {
  Enter(kRifle);
  GenericAnimal& near = AddDeer(-3);
  GenericAnimal& far = AddDeer(-12);
  Tap(Key::G);
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Scenes::FindByName("Grenade")); }, 1));
  EXPECT_EQ(Selector().grenade, 2);
  Run(1.5f);
  SceneObject& grenade = *Scenes::FindByName("Grenade");
  EXPECT_GT(grenade.Position().z, 12) << "a throw clears the thrower";

  // A kinematic body is not moved by physics, so the grenade stays where it is put until it goes
  // off.
  grenade.Get<RigidBody>()->SetKinematic(true);
  // Two units from the near deer and eleven from the far one. The player, close by, is wounded as
  // well.
  grenade.SetPosition({0, 0.2f, -1});
  Run(1);
  EXPECT_TRUE(near.isDead);
  EXPECT_FALSE(far.isDead);
  EXPECT_EQ(Player().hitpoints, 850);
}

TEST_F(DamageTest, AVolleyFollowsOnlyItsLastBullet) {
  Enter(kRifle);
  GenericAnimal& deer = AddDeer(40);
  raycastfire& engine = ShotEngine();
  // MultiBulletFire is called directly here, so the bullet, the muzzle and the count are set by
  // hand first.
  engine.bulletPrefab = Gun().bulletPrefab;
  engine.firePosition = Gun().muzzle->Position();
  engine.projectilecount = 3;
  engine.MultiBulletFire(deer.Object(), MiddleOf(deer, Zone::LUNGSSHOT), nullptr);

  const auto bullets = Scenes::FindAll<Bullet>();
  ASSERT_EQ(bullets.size(), 3u);
  // The indices rely on the bullets being listed in the order in which they were made.
  EXPECT_TRUE(bullets[0]->IsFired() && bullets[1]->IsFired());
  EXPECT_FALSE(bullets[2]->IsFired()) << "it waits for the bullet camera";
  EXPECT_LT(Time::Scale(), 1);
}

}  // namespace
