/*
 * Generates lands from a habitat, a time of day and a seed, and checks them from the hunter's
 * stand at the origin of the field. Height, dryness and sight can be asked of a Land that was
 * never built, while the tests about props, rays, walking and drawing call Build() first.
 * Corridors and hiding places are reserved before Build(), which has to respect them when it
 * plants. Tests that build several lands call Restart() between them, because they search the
 * scene as a whole and would otherwise count the props of an earlier land.
 */
#include "content/lands/Land.h"

#include "content/Layers.h"
#include "content/lands/Noise.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/rendering/Quality.h"
#include "platform/rendering/Rendering.h"
#include "tests/support/EngineTest.h"
#include "tools/common/Studio.h"

namespace content {
namespace {

constexpr Habitat kHabitats[] = {Habitat::Alpine, Habitat::Forest, Habitat::Savanna, Habitat::Snow};
constexpr Vec3 kEye = kUp * 1.75f;

class LandTest : public EngineTest {
 protected:
  // The fence test rests on this setup: the same fence must stop a walker on the player layer and
  // let one on the animal layer through.
  void OnStart() override { SetUpCollisionMatrix(); }

  // The lists are later compared element by element with exact floats, so a repeated build must
  // match in order as well as in place.
  static std::vector<Vec3> PropPlaces() {
    std::vector<Vec3> places;
    for (const auto& collider : Scenes::FindAll<Collider>()) {
      if (collider->Object().GetLayer() == kPropLayer) places.push_back(collider->Object().Position());
    }
    return places;
  }
};

TEST_F(LandTest, TheFieldIsDryAndInViewWhateverTheSeed) {
  for (uint64_t seed = 0; seed < 24; ++seed) {
    // The remainder cycles through the habitats, so 24 seeds try each of them six times.
    const Land land(kHabitats[seed % 4], TimeOfDay::Day, seed);
    EXPECT_FALSE(land.IsDry(land.Lake()));
    EXPECT_LT(land.HeightAt(land.Lake().x, land.Lake().z), 0);
    for (float bearing = -75; bearing <= 75; bearing += 15) {
      // Bearings up to 45 degrees either way are tried out to the full dry radius, those at 60 and
      // 75 only to three quarters of the field's radius.
      const float reach = std::abs(bearing) < 60 ? Land::kDryRadius : Land::kFieldRadius * 0.75f;
      for (float distance = 20; distance <= reach; distance += 17) {
        const Vec3 spot = land.AtBearing(bearing, distance);
        ASSERT_TRUE(land.IsDry(spot) && spot.y > 0) << seed << " at " << bearing << ", " << distance;
        ASSERT_TRUE(land.IsInSight(land.Stand() + kEye, spot + kUp))
            << seed << " at " << bearing << ", " << distance;
      }
    }
  }
}

TEST_F(LandTest, TheSeedAloneDecidesTheLayout) {
  const auto layoutOf = [&](uint64_t seed) {
    Restart();
    Land(Habitat::Forest, TimeOfDay::Day, seed).Build();
    return PropPlaces();
  };
  const std::vector<Vec3> first = layoutOf(7);
  EXPECT_FALSE(layoutOf(8) == first);
  // Seed 7 comes round again after seed 8, so anything carried over from another land would show
  // as a difference.
  EXPECT_TRUE(layoutOf(7) == first);
}

TEST_F(LandTest, AThicketHidesAnAnimalFromAllOverTheStandButDoesNotHoldItUp) {
  for (const Habitat habitat : kHabitats) {
    Restart();
    Land land(habitat, TimeOfDay::Day, 3);
    const Vec3 lair = land.AtBearing(56, 82);
    land.ReserveCorridor(land.Stand(), lair, Land::kFenceRadius);
    land.Conceal(lair);
    land.Build();
    // The middle and both sides of the fenced stand are tried, since a gap in the thicket may open
    // from just one of them.
    for (const float x : {-Land::kFenceRadius, 0.0f, Land::kFenceRadius}) {
      EXPECT_FALSE(land.IsInSight(land.OnGround(x, 0) + kEye, lair + kUp * 3.0f));
    }
    // What hides the lair must not be a prop's collider within 6 units of it, or the animal could
    // get stuck there.
    EXPECT_TRUE(Physics::OverlapSphere(lair + kUp, 6, MaskOf(kPropLayer)).empty());
  }
}

TEST_F(LandTest, AReservedCorridorCutsThroughTheWoods) {
  // Probes the 100 units of the corridor about every 2 units and adds up to two per spot, one for
  // each query that finds it blocked. The run without a reservation shows that the woods do grow
  // there, so the zero of the other run means something.
  const auto propsInTheWay = [&](bool reserve) {
    Restart();
    Land land(Habitat::Alpine, TimeOfDay::Day, 5);
    const Vec3 from = land.OnGround(-150, -40);
    const Vec3 to = land.OnGround(-150, 60);
    if (reserve) land.ReserveCorridor(from, to, 3);
    land.Build();
    int found = 0;
    for (float share = 0; share <= 1; share += 0.02f) {
      const Vec3 spot = land.OnGround(from.x, Lerp(from.z, to.z, share));
      found += !land.IsClear(spot, 2.9f) + !Physics::OverlapSphere(spot, 2.9f, MaskOf(kPropLayer)).empty();
    }
    return found;
  };
  EXPECT_GT(propsInTheWay(false), 0);
  EXPECT_EQ(propsInTheWay(true), 0);
}

TEST_F(LandTest, ShotsMeetTheGroundAndThePropsWhereTheQueriesSay) {
  for (const Habitat habitat : kHabitats) {
    Restart();
    Land land(habitat, TimeOfDay::Day, 11);
    land.Build();
    const Vec3 eye = land.Stand() + kEye;
    int stopped = 0;
    for (float bearing = -120; bearing < 120; bearing += 0.4f) {
      const Vec3 target = land.AtBearing(bearing, 140) + kUp;
      const auto ground = Physics::Raycast(target, -kUp, 5, MaskOf(kGroundLayer));
      ASSERT_TRUE(ground);
      ASSERT_NEAR(ground->point.y, target.y - 1, 0.01f);

      // This holds one way only: a prop that stops the ray must also block the sight query, but
      // sight may be blocked where no prop stops a ray.
      if (!Physics::Raycast(eye, target - eye, Distance(eye, target), MaskOf(kPropLayer))) continue;
      ++stopped;
      EXPECT_FALSE(land.IsInSight(eye, target)) << bearing;
    }
    // Without enough stopped rays the sight check above would pass without having tested anything.
    EXPECT_GT(stopped, 5);
  }
}

TEST_F(LandTest, TheFenceHoldsTheHunterAndNothingElse) {
  Land land(Habitat::Savanna, TimeOfDay::Day, 2);
  land.Build();
  const auto farthestWalk = [&](Layer layer, float bearing) {
    SceneObject& walker = SceneObject::Create("Walker");
    walker.SetLayer(layer);
    walker.SetPosition(land.Stand());
    auto& legs = walker.Add<CharacterController>(0.5f, 2.0f, kUp);
    for (int step = 0; step < 80; ++step) legs.Move(Skyward(bearing, -20) * 0.2f);
    // The next walker starts from the same stand, so this one is taken out of its way.
    walker.SetActive(false);
    return glm::length(Flat(walker.Position()));
  };
  for (float bearing = 0; bearing < 360; bearing += 11.25f) {
    // The walker's centre stops its own radius of 0.5 short of the fence.
    EXPECT_NEAR(farthestWalk(kPlayerLayer, bearing), Land::kFenceRadius - 0.5f, 0.3f) << bearing;
  }
  EXPECT_GT(farthestWalk(kAnimalLayer, 0), Land::kFenceRadius + 2);
}

TEST_F(LandTest, EveryLandLeavesRoomInTheBudgetForAnimalsAndAWeapon) {
  for (const Habitat habitat : kHabitats) {
    for (const TimeOfDay time : {TimeOfDay::Day, TimeOfDay::Night}) {
      Restart();
      Quality::SetLevel(QualityLevel::High);
      Land land(habitat, time, 20 + static_cast<int>(time));
      land.Build();
      EXPECT_EQ(static_cast<bool>(Scenes::FindByName("AnimalLight")), time == TimeOfDay::Night);
      Studio::AddCamera(land.Stand() + kEye, land.Lake());
      for (float yaw = -75; yaw <= 75; yaw += 15) {
        Scenes::FindByTag("MainCamera")->SetEuler({0, yaw, 0});
        const DrawCounts counts = Rendering::Count();
        EXPECT_LE(counts.triangles, 95'000) << static_cast<int>(habitat) << " at " << yaw;
        EXPECT_LE(counts.drawCalls, 100) << static_cast<int>(habitat) << " at " << yaw;
      }
    }
  }
}

}  // namespace
}  // namespace content
