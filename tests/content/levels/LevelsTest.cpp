// Loads every level and every template, and holds them to what the hub and the spawners count on.
#include "content/levels/Levels.h"

#include <set>

#include "content/Layers.h"
#include "content/levels/Field.h"
#include "content/levels/LevelPlan.h"
#include "game/KorvelGameplayKit/Scripts/CheckAnimalName.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/AnimalAnimationManager.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/AnimalDamageManager.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/EnemySpawner.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/GenericAnimal.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/KillXEnemiesWaveManager.h"
#include "game/KorvelGameplayKit/Scripts/HunterScene.h"
#include "game/KorvelGameplayKit/Scripts/LevelIntroCutscene.h"
#include "game/KorvelGameplayKit/Utils/WaypointHolder.h"
#include "game/weapons/playercontroller.h"
#include "game/weapons/weaponselector.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Strings.h"
#include "platform/physics/Physics.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/PostVolume.h"
#include "platform/rendering/Quality.h"
#include "platform/rendering/Rendering.h"
#include "platform/ui/RawImage.h"
#include "tests/support/GameTest.h"

namespace content {
namespace {

using namespace Korvel;

// Bounds both the bearing of the waypoints and the yaws at which drawing is measured, so widening
// it widens both checks.
constexpr float kWidestTurn = 75;
/// Beyond this a rifle's shot to the body is worth less than a quarter.
constexpr float kUsefulRange = 105;
// Each test parameter is the first index of a run of this many levels. The level count has to be a
// multiple of it, or the last run would ask for levels past the end, where at() throws.
constexpr int kLevelsInAPart = 25;

class LevelsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Launch();
  }

  // Sets a level up directly through the hub, without playing through the screens. The hub must
  // know the level before its scene loads, and the two frames give the scene's objects time to
  // start before the hub wires them up.
  void SetUpLevel(int index) {
    Hub().CurrentLevelNo = index;
    Hub().CurrentLevel = Hub().levelSceneData.at(index).level;
    Scenes::Load(Hub().levelNames.at(index));
    Frames(2);
    Hub().SetupLevelElements();
  }

  static void CheckRoutes(const Land& land) {
    const Vec3 eye = land.Stand() + kUp * kEyeHeight;
    for (const auto& set : Hub().WPHolders) {
      if (set->playerInitWpHolder) continue;
      for (int i = 0; i < set->Count(); ++i) {
        const Vec3 point = set->GetWaypointAtIndex(i)->Position();
        SCOPED_TRACE(fmt::format("point {} of {} at ({}, {})", i, set->Object().Name(), point.x, point.z));
        EXPECT_TRUE(set->airWpHolder || land.IsDry(point));
        // An equality, so it binds both ways: a point of an air set must be more than 3 units
        // above the ground, and a point of a ground set must not be.
        EXPECT_EQ(point.y > land.HeightAt(point.x, point.z) + 3, set->airWpHolder);
        EXPECT_TRUE(Physics::OverlapSphere(point + kUp, 1.5f, MaskOf(kPropLayer)).empty());
        EXPECT_LT(std::abs(BearingOf(point)), kWidestTurn);
        EXPECT_LT(Distance(eye, point), kUsefulRange);
        // A lane may begin and end out of sight.
        if (set->killXEnemiesScenario && (i == 0 || i == set->Count() - 1)) continue;
        // The ray aims 0.6 above the waypoint, so the ground under it does not count as an
        // obstacle, and it ends there, so nothing behind the point counts either.
        const Vec3 ray = point + kUp * 0.6f - eye;
        EXPECT_FALSE(Physics::Raycast(eye, ray, Length(ray), MaskOf(kGroundLayer, kPropLayer)));
      }
    }
  }

  /// Whatever may be killed here can be followed to its set, counted and shown as a trophy.
  static void CheckQuarry(const GenericAnimal& animal) {
    SCOPED_TRACE(animal.Object().Name());
    EXPECT_FALSE(animal.Object().Parent());
    EXPECT_TRUE(animal.Object().Get<AnimalDamageManager>());
    // This and the next line are implications: an animal that can attack needs a level marked
    // aiAdjustable, and one with fararHoSktaHai set needs the hub to have at least one of the
    // fararPointsGOs.
    EXPECT_TRUE(!animal.canAttack || Hub().CurrentLevel->aiAdjustable);
    EXPECT_TRUE(!animal.fararHoSktaHai || !Hub().fararPointsGOs.empty());
    EXPECT_FALSE(animal.isBird && Hub().CurrentLevel->HasShotGoals());
    const auto& trophies = Scenes::FindFirst<HunterScene>()->allAmimalsInCutscene;
    // Trophies are matched by animalName alone, so a new species needs a mark of its own in the
    // cutscene's list.
    EXPECT_TRUE(
        std::ranges::any_of(trophies, [&](auto& mark) { return mark->animalName == animal.animalName; }));
  }

  static void CheckSceneAnimals() {
    bool attackers = false;
    for (const auto& animal : Scenes::FindFirst<LevelIntroCutscene>()->Animals()) {
      CheckQuarry(*animal);
      attackers |= animal->canAttack;
      EXPECT_EQ(animal->myWpHolder->airWpHolder, animal->isBird);
      // Birds and animals that start in the WALK state need a second point to go to. Any other
      // animal must have no more than one.
      EXPECT_EQ(animal->myWpHolder->Count() > 1, animal->isBird || animal->myState == AnimalState::WALK);
      EXPECT_EQ(animal->Object().Get<AnimalAnimationManager>()->showXRayView,
                Hub().CurrentLevel->HasShotGoals());
    }
    // CheckQuarry already rejects an attacker in a level that is not aiAdjustable. This adds the
    // reverse: an aiAdjustable level must have an attacker among its scene animals, not just in
    // its waves.
    EXPECT_EQ(attackers, Hub().CurrentLevel->aiAdjustable);
  }

  static void CheckWaves() {
    for (const auto& waves : Hub().killXEnemiesWaveManagers) {
      EXPECT_GT(waves->minEnemiesPerWave, 0);
      EXPECT_FALSE(waves->enemyPrefabs.empty());
      for (const Template& source : waves->enemyPrefabs) {
        const GenericAnimal& animal = *Instantiate(source).Get<GenericAnimal>();
        CheckQuarry(animal);
        // A wave animal needs a lane of its own kind, in the air for a bird and on the ground for
        // the rest, with at least two points so that it leads somewhere.
        EXPECT_TRUE(std::ranges::any_of(Hub().WPHolders, [&](auto& set) {
          return set->killXEnemiesScenario && set->airWpHolder == animal.isBird && set->Count() > 1;
        }));
      }
    }
  }

  static void CheckSpawner(const EnemySpawner& spawner) {
    for (const auto* category : {&spawner.deerPrefabs, &spawner.normalAnimalsPrefabs,
                                 &spawner.attackAnimalsPrefabs, &spawner.birdsPrefabs}) {
      EXPECT_FALSE(category->empty());
      for (const Template& source : *category) CheckQuarry(*Instantiate(source).Get<GenericAnimal>());
    }
    for (const auto* points : {&spawner.animalSpawnPoints, &spawner.birdSpawnPoints}) {
      EXPECT_FALSE(points->empty());
      // A spawn point has to be a child of its route, since the waypoints are looked up on its
      // parent.
      for (const auto& point : *points) EXPECT_GT(point->Parent()->Get<WaypointHolder>()->Count(), 1);
    }
  }
};

class EveryLevelTest : public LevelsTest, public testing::WithParamInterface<int> {};

TEST_P(EveryLevelTest, KeepsTheContract) {
  // The levels of one run share a single launch, so each is set up on top of what the previous one
  // left in the hub.
  for (int index = GetParam(); index < GetParam() + kLevelsInAPart; ++index) {
    SCOPED_TRACE(Hub().levelNames.at(index));
    SetUpLevel(index);
    ASSERT_EQ(Scenes::ActiveName(), Hub().levelNames[index]);
    const auto intros = Scenes::FindAll<LevelIntroCutscene>();
    // An assertion and not an expectation, because the lines below read the first element.
    ASSERT_EQ(intros.size(), 1u);
    EXPECT_EQ(intros[0]->isNightMode, Screens().IsNightSceneLoaded());
    // The intro's flag, the loaded scene and the light for the animals must agree on whether it is
    // night.
    EXPECT_EQ(intros[0]->isNightMode, static_cast<bool>(Scenes::FindByName("AnimalLight")));

    // The land is derived afresh from the index and must put its stand exactly where the loaded
    // scene put the player.
    const Land land = LandOf(index);
    EXPECT_EQ(Hub().instancedPlayer->Position(), land.Stand());
    EXPECT_EQ(Hub().instancedPlayer->Euler(), kZero);
    EXPECT_EQ(Hub().currentLevelBirdsToKill, Hub().CurrentLevel->totalAnimalsToHunt);
    // Headshots and lung shots are part of the kills asked for, not added to them: with 3 to kill,
    // 2 and 1 will do, but 2 and 2 could not be met.
    EXPECT_LE(Hub().GetHeadshotCount() + Hub().GetLungshotCount(), Hub().currentLevelBirdsToKill);
    EXPECT_GT(Hub().levelPlayTime, 100);

    CheckRoutes(land);
    CheckSceneAnimals();
    CheckWaves();
    if (const auto spawner = EnemySpawner::Instance()) CheckSpawner(*spawner);
  }
}

TEST_P(EveryLevelTest, StaysWithinTheDrawingBudgetWhereverTheHunterTurns) {
  for (int index = GetParam(); index < GetParam() + kLevelsInAPart; ++index) {
    EnterLevel(index);
    // The weapon is up by then, and the first wave is out.
    Run(6);
    Quality::SetLevel(QualityLevel::High);
    // Eleven views from -75 to 75 degrees. The limits are those LandTest sets for a bare land plus
    // 25,000 triangles and 100 draw calls, which is the share left to animals, weapon and HUD.
    for (float yaw = -kWidestTurn; yaw <= kWidestTurn; yaw += 15) {
      Hub().instancedPlayer->SetEuler({0, yaw, 0});
      const DrawCounts counts = Rendering::Count();
      EXPECT_LE(counts.triangles, 120'000) << "level " << index + 1 << " at " << yaw;
      EXPECT_LE(counts.drawCalls, 200) << "level " << index + 1 << " at " << yaw;
    }
  }
}

// Yields the starts 0, 25, 50 and so on below the level count, each of which becomes a separate
// test.
INSTANTIATE_TEST_SUITE_P(From, EveryLevelTest, testing::Range(0, kLevelCount, kLevelsInAPart));

TEST_F(LevelsTest, EveryRigKeepsTheContract) {
  for (int weapon = 0; weapon < std::ssize(Hub().weaponsData); ++weapon) {
    SCOPED_TRACE(Hub().weaponsData[weapon]->weaponName);
    // The weapon is chosen before the level is set up, since the rig examined below is the one
    // that setup leaves in the hub.
    Hub().weaponIndex = weapon;
    SetUpLevel(0);
    const SceneObject& view = *Hub().playerController->mycamera;
    EXPECT_EQ(view.Get<Camera>(), Camera::Main());
    EXPECT_TRUE(view.Get<AudioListener>());
    ASSERT_TRUE(view.Get<PostVolume>());
    // The volume has to be there but switched off until something calls for it.
    EXPECT_FALSE(view.Get<PostVolume>()->IsEnabled());
    EXPECT_TRUE(Hub().playerController->painflashtexture);
    EXPECT_FALSE(Hub().SelectedWeaponName.empty());
  }
}

TEST_F(LevelsTest, TheCatalogueIsTheSameInEveryRunAndHasEverySpeciesAndKind) {
  const auto describe = [] {
    std::string text;
    for (const auto& entry : Hub().levelSceneData) {
      text += fmt::format("{} {} {};", entry.level->reward, entry.level->restrictionTime,
                          entry.level->aiAdjustable);
    }
    return text;
  };
  const std::string first = describe();
  // Only the seed differs in the second launch, so a catalogue that drew on it would give another
  // text.
  ++settings.seed;
  Relaunch();
  EXPECT_EQ(describe(), first);

  std::set<std::string> names;
  std::set<AnimalName> species;
  std::set<std::pair<Habitat, HuntKind>> kinds;
  for (int index = 0; index < kLevelCount; ++index) {
    const Level& level = *Hub().levelSceneData.at(index).level;
    const LevelPlan plan = PlanLevel(index, level);
    names.insert(level.displayName);
    kinds.insert({plan.habitat, plan.kind});
    for (const Herd& herd : plan.herds) species.insert(herd.species);
    // A hint that begins this way speaks of a whole species, so no second herd may share the first
    // herd's species. Herds of deer, wolf and deer would count 2 and fail.
    if (plan.hint.starts_with("Every ")) {
      EXPECT_EQ(std::ranges::count(plan.herds, plan.herds[0].species, &Herd::species), 1)
          << "level " << index + 1 << " says: " << plan.hint;
    }
  }
  // The set drops repeats, so a full count means that no two levels share a display name.
  EXPECT_EQ(names.size(), size_t{kLevelCount});
  EXPECT_EQ(species.size(), size_t{kAnimalNameCount});
  // Each of the 4 habitats has to occur with each of the 3 kinds of hunt, 12 pairs in all.
  EXPECT_EQ(kinds.size(), 4u * 3u);
}

}  // namespace
}  // namespace content
