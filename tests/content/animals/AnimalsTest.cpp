/*
 * Stands animal templates alone at the origin, samples their clips at chosen moments and measures
 * what comes out: drawn skin, bone positions and the zones that a ray strikes. ForEach fills the
 * fixture's shared references for one template at a time, and Show, Skin and the checks then work
 * on that animal. The measurements are compared with the species' own traits, so most tolerances
 * grow with its height or speed. Separate tests cover the species tables, the lying trophies and a
 * deer on sloping ground, without ForEach.
 */
#include "content/animals/Animals.h"

#include <set>

#include "content/Layers.h"
#include "content/animals/Beast.h"
#include "content/animals/Species.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/AnimalAnimationManager.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/AnimalDamageManager.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/EnemyCollider.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/GenericAnimal.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Armature.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/rendering/Environment.h"
#include "platform/rendering/Renderer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Skin.h"

namespace content {
namespace {

using namespace Korvel;

// The points must not be empty, since the minimum of an empty range is undefined.
float Lowest(const std::vector<Vec3>& points) { return std::ranges::min(points, {}, &Vec3::y).y; }

/// What a shot at `point` from that side strikes.
Ref<EnemyCollider> ZoneAt(Vec3 point, float side = 1) {
  // The ray starts 20 units out on the chosen side and is 40 long, so it crosses the point and
  // ends 20 units beyond it.
  const auto hit = Physics::Raycast(point + kRight * (side * 20), kRight * -side, 40, kShootable);
  // A miss gives null, so callers test the result before they read a zone from it.
  return hit ? hit->collider->Object().Get<EnemyCollider>() : nullptr;
}

// The fixture holds one animal at a time; a check must not keep the references past its own call.
class AnimalsTest : public EngineTest {
 protected:
  enum class Kinds { Beasts, Birds, All };

  /// Runs `check` with each one in turn standing alone at the origin.
  void ForEach(Kinds kinds, const std::function<void(const AnimalTraits&)>& check) {
    // A failed ASSERT inside `check` returns from that lambda only. The animal is still destroyed
    // and the remaining species still get their turn.
    const auto one = [&](const Template& source, const AnimalTraits& traits) {
      SCOPED_TRACE(source.name);
      root = Instantiate(source);
      animal = root->Get<GenericAnimal>();
      looks = root->Get<AnimalAnimationManager>();
      animation = root->Get<Animation>();
      Frames();
      check(traits);
      root->Destroy();
      Frames();
    };
    // The test on `kinds` stands in the loop condition, so an unwanted kind ends its loop before
    // the first pass. The casts need the enum values to run from 0 without gaps.
    for (int i = 0; i < kAnimalNameCount && kinds != Kinds::Birds; ++i) {
      one(AnimalTemplate(static_cast<AnimalName>(i)), TraitsOf(static_cast<AnimalName>(i)));
    }
    for (int i = 0; i < kBirdCount && kinds != Kinds::Beasts; ++i) {
      one(BirdTemplate(static_cast<Bird>(i)), TraitsOf(static_cast<Bird>(i)));
    }
  }

  // `share` is a part of the clip's length: 0 is its start and 1 its end, so 0.25 of a clip of 2
  // seconds samples it at 0.5 seconds.
  void Show(const AnimalAnimationManager::Clip& clip, float share) {
    animation->Sample(clip->name, clip->length * share);
  }
  // Callers that need triangles read these points in threes, so their order matters as much as
  // their places.
  std::vector<Vec3> Skin() const { return Drawn(*looks->animalRenderer); }

  // Refilled by ForEach before each check and left pointing at a destroyed animal afterwards.
  Ref<SceneObject> root;
  Ref<GenericAnimal> animal;
  Ref<AnimalAnimationManager> looks;
  Ref<Animation> animation;
};

TEST(SpeciesTableTest, EveryNameHasOneCountedRowAndABeastsHeight) {
  std::vector<int> rows(kAnimalNameCount);
  for (const auto table : animals::SpeciesTables()) {
    for (const animals::Species& row : table) {
      const int name = static_cast<int>(row.name);
      // This has to stop the test before the name is used as an index below, because a name at or
      // past the count would write beyond the end of `rows`.
      ASSERT_LT(name, kAnimalNameCount)
          << row.displayName << " has a row but is not counted: make kAnimalNameCount in AnimalName.h "
          << "count up to the last name, or the species never appears and shares its number with a bird's "
          << "trophy";
      ++rows[name];
      const float height = animals::TraitsOf(row).height;
      EXPECT_TRUE(height >= animals::kShortestBeast && height <= animals::kTallestBeast)
          << row.displayName << " stands " << height << " high, outside kShortestBeast and kTallestBeast in "
          << "Species.h: check its size, which is the height at its withers in units";
    }
  }
  // Counting finds both mistakes: 0 is a name without a row, 2 is a name with a row too many.
  for (int name = 0; name < kAnimalNameCount; ++name) {
    EXPECT_EQ(rows[name], 1) << "AnimalName " << name << " needs one row in one of the tables of Species.h";
  }
}

TEST_F(AnimalsTest, EveryTemplateHasItsZonesSpeedsAndBudget) {
  ForEach(Kinds::All, [&](const AnimalTraits& traits) {
    // A set, so that several colliders of one type count once: nine different types are required,
    // not nine colliders.
    std::set<AnimalColliderType> zones;
    for (const auto& zone : animal->colliders) zones.insert(zone->Get<EnemyCollider>()->colliderType);
    EXPECT_EQ(zones.size(), 9u);
    EXPECT_TRUE(animal->spineBone);
    EXPECT_EQ(animal->runSounds.size(), 2u);
    EXPECT_NEAR(animal->walkSpeed, traits.walkSpeed, 1e-3f);
    EXPECT_NEAR(animal->runSpeed, traits.runSpeed, 1e-3f);
    EXPECT_LT(looks->animalRenderer->mesh->TriangleCount(), 1800);
    // An animal with a dead body may have nothing left to chance: one skin and no optional parts
    // leave only one look that the corpse has to match.
    if (root->Get<AnimalDamageManager>()->deadbody) {
      EXPECT_TRUE(looks->skinTextures.size() == 1 && looks->randomVisibleObjects.empty())
          << "its corpse would differ";
    }
  });
}

TEST_F(AnimalsTest, ZonesCoverTheBodyAndHoldStillWhileAGaitPlays) {
  ForEach(Kinds::Beasts, [&](const AnimalTraits& traits) {
    for (const auto& clip : {looks->idleClip, looks->walkClip, looks->runClip}) {
      Show(clip, 0);
      // Places are taken anew for each clip. Zones may therefore lie differently from one gait to
      // the next, but within a gait they must be exactly equal at the start and at 37% of it.
      std::vector<Vec3> places;
      for (const auto& zone : animal->colliders) places.push_back(zone->Position());
      Show(clip, 0.37f);
      for (size_t i = 0; i < places.size(); ++i)
        EXPECT_EQ(animal->colliders[i]->Position(), places[i]) << clip->name;

      // Shots are scattered over the skin by area.
      const std::vector<Vec3> skin = Skin();
      float whole = 0, covered = 0;
      for (size_t i = 0; i < skin.size(); i += 3) {
        // The x part of the cross product is twice the triangle's area as seen from the side,
        // where the shots come from. A triangle seen edge-on weighs nothing. The factor of two is
        // in both sums and drops out of the ratio.
        const float area = std::abs(glm::cross(skin[i + 1] - skin[i], skin[i + 2] - skin[i]).x);
        whole += area;
        // One shot at the middle of each triangle stands for its whole area.
        if (ZoneAt((skin[i] + skin[i + 1] + skin[i + 2]) / 3.0f)) covered += area;
      }
      // Running is allowed more uncovered skin, as the body stretches while the zones hold still:
      // a share of 0.85 passes for the run and fails for the walk.
      EXPECT_GT(covered / whole, clip == looks->runClip ? 0.8f : 0.88f) << clip->name;
    }
    // The animal is still in the last pose of the loop, 37% into its run. For a beast 2 units high
    // the ray passes 0.2 above the ground.
    EXPECT_FALSE(ZoneAt({0, traits.height * 0.1f, 0})) << "a shot under the belly is a miss";
  });
}

TEST_F(AnimalsTest, AShotAtAGlowingOrganStrikesItsZone) {
  ForEach(Kinds::Beasts, [&](const AnimalTraits&) {
    animal->ShowOnlyOrgansColliders(true);
    const Renderer& organs = *looks->organsRendrer;
    for (const auto& clip : {looks->idleClip, looks->walkClip, looks->runClip}) {
      for (const float share : {0.0f, 0.25f, 0.5f, 0.75f}) {
        Show(clip, share);
        const std::vector<Vec3> points = Drawn(organs);
        // The fourth component counts the points while the other three add them up, so dividing by
        // w gives the mean: (1,0,0) and (3,0,0) add up to (4,0,0) with w 2, which makes (2,0,0).
        Vec4 brain(0), lungs(0);
        for (size_t i = 0; i < points.size(); ++i) {
          // Point i belongs to vertex i of the mesh. Its first bone alone decides: what hangs on
          // the head bone is brain, the rest counts as lungs.
          const bool inHead = organs.armature->NameOf(organs.mesh->vertices[i].bones[0]) == "Head_M";
          (inHead ? brain : lungs) += Vec4(points[i], 1);
        }
        // Each organ has to be reachable from both flanks, not just from the side that ZoneAt
        // takes by default.
        for (const float side : {1, -1}) {
          const auto head = ZoneAt(brain / brain.w, side), chest = ZoneAt(lungs / lungs.w, side);
          EXPECT_TRUE(head && head->colliderType == AnimalColliderType::HEADSHOT)
              << clip->name << " " << share;
          EXPECT_TRUE(chest && chest->IsLungs()) << clip->name << " " << share;
        }
      }
    }
  });
}

TEST_F(AnimalsTest, FeetStayOnTheGroundAndDoNotSkate) {
  constexpr int kSteps = 64;
  ForEach(Kinds::Beasts, [&](const AnimalTraits& traits) {
    const Armature& bones = *looks->animalRenderer->armature;
    // The bone is looked up once, but its position is read on every call, so the same lambda
    // serves before and after each Show.
    const auto foot = [&, bone = bones.Find("HindFoot_R")] { return bones.WorldPose(bone).position; };
    // Read before the test samples a clip: this is the height of the bone in a foot that stands,
    // not the height of the sole.
    const float standing = foot().y;
    for (const auto& [clip, speed] :
         {std::pair{looks->walkClip, animal->walkSpeed}, {looks->runClip, animal->runSpeed}}) {
      std::vector<float> speeds;
      for (int step = 0; step < kSteps; ++step) {
        Show(clip, static_cast<float>(step) / kSteps);
        const Vec3 before = foot();
        Show(clip, (step + 1.0f) / kSteps);
        // The foot counts as planted only if it is low at both ends of the step; a foot that is
        // landing or lifting would spoil the speed.
        if (std::max(before.y, foot().y) < standing + 0.01f) {
          // The gait plays on the spot, so a planted foot must slide back as fast as the animal is
          // meant to advance. A step lasts a 64th of the clip: 0.025 units back in a clip of 1
          // second is a speed of 1.6.
          speeds.push_back((before.z - foot().z) * kSteps / clip->length);
        }
        if (step % 8 == 0) {
          EXPECT_GT(Lowest(Skin()), -0.035f * traits.height) << clip->name << " " << step;
        }
      }
      // 64 / 6u is 10, so at least 11 planted steps are needed. This also keeps the median below
      // from reading an empty list.
      ASSERT_GT(speeds.size(), kSteps / 6u) << clip->name;
      std::ranges::sort(speeds);
      // The median ignores a few odd steps at touch-down and lift-off, which would pull a mean
      // away.
      EXPECT_NEAR(speeds[speeds.size() / 2], speed, speed * 0.05f) << clip->name;
    }
  });
}

TEST_F(AnimalsTest, EveryDeathEndsLyingOnTheGround) {
  ForEach(Kinds::Beasts, [&](const AnimalTraits& traits) {
    const float standing = animal->spineBone->Position().y;
    for (const auto& clip :
         {looks->idleDeathClip, looks->runDeathClip, looks->attackDeathClip, looks->idleDeath_F,
          looks->idleDeath_L, looks->idleDeath_R, looks->idleHeadDeath_L, looks->idleHeadDeath_R,
          looks->runHeadDeath_L, looks->runHeadDeath_R}) {
      // The null check comes first because the rest of the condition reads the clip.
      ASSERT_TRUE(clip && animation->HasClip(clip->name) && !clip->looping);
      EXPECT_NE(clip->name.find("death"), std::string::npos);
      Show(clip, 1);
      // Checked both ways: a body that hovers fails like one that has sunk in.
      EXPECT_NEAR(Lowest(Skin()), 0, 0.03f * traits.height) << clip->name;
      EXPECT_LT(animal->spineBone->Position().y, standing * 0.5f) << clip->name;
      // Horns may end well above the ground, so only sinking is checked.
      for (const auto& horns : looks->randomVisibleObjects) {
        EXPECT_GT(Lowest(Drawn(*horns->Get<Renderer>())), -0.03f * traits.height) << clip->name;
      }
    }
  });
}

TEST_F(AnimalsTest, ATrophyRestsOnTheGroundFromItsFirstMoment) {
  for (int i = 0; i < kAnimalNameCount; ++i) {
    const auto species = static_cast<AnimalName>(i);
    // No frame runs between this and the measurements, so the lying pose must be there as soon as
    // the model exists.
    SceneObject& trophy = Instantiate(AnimalModel(species, Stance::Lying));
    const float height = TraitsOf(species).height;
    EXPECT_LT(trophy.FindDescendant("Chest_M")->Position().y, height * 0.4f) << trophy.Name();
    const float lowest = Lowest(Drawn(*trophy.GetInChildren<Renderer>()));
    // The body has to press into the ground a little, so that no gap shows: for a height of 1 the
    // lowest point lies between -0.2 and 0.
    EXPECT_TRUE(lowest < 0 && lowest > -0.2f * height) << trophy.Name() << " " << lowest;
  }
}

TEST_F(AnimalsTest, BirdsCanBeHitAndLandFlat) {
  ForEach(Kinds::Birds, [&](const AnimalTraits&) {
    EXPECT_TRUE(ZoneAt(animal->spineBone->Position()));
    ASSERT_TRUE(animation->HasClip("impact"));
    Show(animation->GetClip("impact"), 1);
    // Birds get fixed limits in units, where beasts get a share of their height.
    EXPECT_NEAR(Lowest(Skin()), 0, 0.06f);
    EXPECT_LT(animal->spineBone->Position().y, 0.3f);
  });
}

TEST_F(AnimalsTest, AnAnimalOnAHillsideStandsOnAllFourFeet) {
  const auto hillside = [](float x, float z) { return 0.15f * x + 0.25f * z; };
  SceneObject::Create("Land").Add<Environment>().groundHeight = hillside;
  // Turned by 40 degrees, the deer stands askew to a slope that rises along both axes, so its feet
  // need different heights.
  SceneObject& deer = Instantiate(AnimalModel(AnimalName::AXIS_DEER), kZero, FromEuler({0, 40, 0}));
  const Armature& bones = *deer.GetInChildren<Armature>();
  const auto footAt = [&](const char* name) { return bones.WorldPose(bones.Find(name)).position; };
  // Taken before a frame has run, as the height of a foot bone over flat ground. After the frames
  // below it would already contain the slope.
  const float ankle = footAt("Forefoot_L").y;
  Frames(2);
  for (const char* name : {"Forefoot_L", "Forefoot_R", "HindFoot_L", "HindFoot_R"}) {
    const Vec3 foot = footAt(name);
    // The ground is subtracted where the foot actually is: at x 1 and z 2 the hillside is 0.65
    // high.
    EXPECT_NEAR(foot.y - hillside(foot.x, foot.z), ankle, 0.02f) << name;
  }
}

}  // namespace
}  // namespace content
