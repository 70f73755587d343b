// The endless spawner and the kill-X waves.
#include "game/KorvelGameplayKit/Scripts/Enemy/EnemySpawner.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/KillXEnemiesWaveManager.h"
#include "tests/game/hunt/HuntTest.h"

namespace Korvel {
namespace {

// The fixture keeps its own references in seen, because an animal that leaves the hub's list can
// no longer be found through it. Once the animal is destroyed, its reference there tests as false,
// and Removed counts those.
class SpawningTest : public HuntTest {
 protected:
  static Template Bird() {
    return Beast([](GenericAnimal& bird) { bird.isBird = true; });
  }
  static size_t Alive() { return Hub().spawnedEnemies.size(); }
  // The back of the list must exist, so callers check that Alive is above zero first.
  static Ref<GenericAnimal> Newest() { return Hub().spawnedEnemies.back()->Get<GenericAnimal>(); }

  /// Notes every animal that is on the hub's list now.
  void Watch() {
    for (const Ref<SceneObject>& animal : Hub().spawnedEnemies) {
      // Empty references are skipped because Removed would count them as destroyed animals, and
      // repeats are skipped because one animal would then count once for every frame it was seen.
      if (animal && std::ranges::find(seen, animal) == seen.end()) seen.push_back(animal);
    }
  }
  void RunWatching(float seconds) {
    // Rounding keeps a quotient such as 149.9999 from losing a frame. Watching comes before each
    // step, so an animal that first appears in the last step is not noted.
    for (long frame = std::lround(seconds / frameSeconds); frame > 0; --frame) {
      Watch();
      Frames();
    }
  }
  /// How many of the animals watched have been taken off the list and destroyed; none is left on it dead.
  size_t Removed() const {
    EXPECT_TRUE(std::ranges::all_of(Hub().spawnedEnemies,
                                    [](const Ref<SceneObject>& animal) { return bool(animal); }));
    return std::ranges::count_if(seen, [](const Ref<SceneObject>& animal) { return !animal; });
  }

  std::vector<Ref<SceneObject>> seen;

  /// The scene's own animals only set the goal.
  void AddSpawner(int goal) {
    for (int i = 0; i < goal; ++i) AddAnimal({OnGround(i, 150)});
    auto& spawner = SceneObject::Create("Spawner").Add<EnemySpawner>();
    // One plain beast stands in for all three lists, so whichever of them the spawner draws from,
    // the result is the same.
    spawner.deerPrefabs = spawner.normalAnimalsPrefabs = spawner.attackAnimalsPrefabs = {Beast()};
    spawner.birdsPrefabs = {Bird()};
    SceneObject& route = AddSet({OnGround(0, 30), OnGround(30, 30)}).Object();
    // The spawn point is a child of the route and lies ten units before its first waypoint.
    spawner.animalSpawnPoints = spawner.birdSpawnPoints = {route.AddChild("Spawn point", OnGround(-10, 30))};
  }

  static KillXEnemiesWaveManager& AddWaves(int goal) {
    // The flag is what lets the wave manager pick this set; with no such set it logs an error, as
    // the last test checks.
    AddSet({OnGround(-30, 30), OnGround(0, 30), OnGround(30, 30)}).killXEnemiesScenario = true;
    auto& waves = SceneObject::Create("Waves").Add<KillXEnemiesWaveManager>();
    waves.enemiesToKill = goal;
    waves.enemyPrefabs = {Beast()};
    waves.minEnemiesPerWave = 2;
    waves.maxEnemiesPerWave = 4;
    waves.animalHealth = 30;
    return waves;
  }
};

TEST_F(SpawningTest, TheSpawnerReplacesEveryKillUntilTheLevelIsWon) {
  constexpr int kGoal = 20;
  Play(0, [this] { AddSpawner(kGoal); });
  // The scene's own 20 animals are on the list too, so two or three spawned ones make 22 or 23.
  EXPECT_TRUE(Alive() == kGoal + 2 || Alive() == kGoal + 3);
  for (int kills = 0; kills < kGoal; ++kills) {
    // More than 20 means that a spawned animal is there besides the scene's own, half a second
    // after the last kill.
    ASSERT_GT(Alive(), size_t{kGoal});
    Shoot(Newest());
    Run(0.5f);
  }
  EXPECT_TRUE(Shows(UIState::BEFORE_LEVELCOMPLETED));
}

TEST_F(SpawningTest, WithASpawnerAnEscapeIsOnlyReplaced) {
  Play(0, [this] {
    AddSpawner(1);
    // The volume lies between the waypoints at 0 and 30, so an animal that follows the route has
    // to cross it.
    AddVolume("Finish", OnGround(15, 30));
  });
  RunWatching(30);
  EXPECT_GE(Removed(), 5u);
  EXPECT_EQ(Hub().EnemyFararCount, 0);
  EXPECT_TRUE(Hub().IsHuntOn());
  // The scene's single animal accounts for one, so a replacement must be on the list as well.
  EXPECT_GT(Alive(), 1u);
}

TEST_F(SpawningTest, WavesWaitForTheStartAndComeUntilTheirGoalsAreMet) {
  // The goal has to be set before Load, which sets the level up from it.
  Goals(0).lungsshotLevel = true;
  Load(0, [this] {
    AddAnimal({OnGround(0, 150)});
    AddWaves(5);
    AddWaves(4);
  });
  Run(3);
  EXPECT_EQ(Alive(), 0u);
  // The two managers add up, 5 + 4 = 9, and the scene's own animal adds nothing to the goal or to
  // the list.
  EXPECT_EQ(Hub().currentLevelBirdsToKill, 9);

  Intro().CloseAndStartLevel();
  // The view is switched while the list is still empty, so each animal checked below has to take
  // it on as it arrives.
  Hub().ToggleXRayView(false);
  for (int left = 9; left > 0; --left) {
    // The list may be empty between two waves, so the loop allows five seconds for the next
    // animal.
    ASSERT_TRUE(RunUntil([] { return Alive() > 0; }, 5));
    Frames(2);
    // Slow motion is offered for the last kill of both goals together: false while left runs from
    // 9 to 2, true at 1.
    EXPECT_EQ(Hub().CanSlowMotion, left == 1);
    EXPECT_FALSE(Newest()->otherThanOrgansColliders.front()->IsActive())
        << "it must arrive in the x-ray view";
    // The 30 matches the animalHealth that AddWaves sets; the countdown holds only if every shot
    // kills.
    Shoot(Newest(), 30, AnimalColliderType::LUNGSSHOT);
  }
  EXPECT_EQ(Alive(), 0u);
  EXPECT_TRUE(Shows(UIState::BEFORE_LEVELCOMPLETED));
}

TEST_F(SpawningTest, AWaveRunsOneWayAndItsEndCallsTheNextEvenAfterExtraTime) {
  Play(kSkittishLevel, [] {
    AddWaves(5);
    // The route runs from -30 through 0 to 30, so the finish is met halfway and the other volume
    // at its end.
    AddVolume("Finish", OnGround(0, 30));
    AddVolume("BirdKiller", OnGround(30, 30));
  });
  ASSERT_TRUE(RunUntil([this] {
    // Watching inside the condition notes the first animals in the frame in which they appear.
    Watch();
    return Alive() > 0;
  }));
  const Ref<GenericAnimal> first = Newest();
  EXPECT_TRUE(Plays(first, "run"));
  RunWatching(3);
  Hub().levelPlayTime = 0.01f;
  ASSERT_TRUE(Shows(UIState::TIMEUP_FAILED));
  const Vec3 stoppedAt = first->Object().Position();
  Hub().RewardExtraTime();
  // Extra time must resume the run from where it stopped, not put the animal back at the start.
  EXPECT_EQ(first->Object().Position(), stoppedAt);

  EXPECT_TRUE(RunUntil(
      [&] {
        Watch();
        return !first;
      },
      10));
  RunWatching(30);
  // A wave has at most four animals, so six removed ones prove that a second wave came, though
  // nothing was shot.
  EXPECT_GE(Removed(), 6u);
  EXPECT_TRUE(Hub().IsHuntOn());
}

TEST_F(SpawningTest, AWaveWithNowhereToGoSaysSoAndSpawnsNothing) {
  Play(0, [] { AddWaves(1).enemyPrefabs = {Bird()}; });
  Run(1);
  // The set is there, but the bird finds no waypoints for itself. A count of one after a second
  // also shows that the message is not repeated every frame.
  EXPECT_EQ(Logged("has no waypoints"), 1);
  EXPECT_FALSE(Scenes::FindFirst<GenericAnimal>());

  // Here no waypoint set is added at all, which leads to the other message.
  Play(0, [] { SceneObject::Create("Waves").Add<KillXEnemiesWaveManager>().enemiesToKill = 1; });
  Run(3);
  EXPECT_EQ(Logged("Can not find waypoint holder enabled for 'kill x enemies'."), 1);
}

}  // namespace
}  // namespace Korvel
