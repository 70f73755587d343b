// The ways an attempt ends, and what happens when an ending is cut short.
#include <gmock/gmock.h>

#include "game/KorvelGameplayKit/Utils/BulletCam.h"
#include "game/weapons/playercontroller.h"
#include "platform/time/Time.h"
#include "tests/game/hunt/HuntTest.h"
#include "tests/support/Analytics.h"

namespace Korvel {
namespace {

using enum AnimalColliderType;

class EndingTest : public HuntTest {
 protected:
  // Shortens the clock instead of playing out the full minute, then waits up to 10 seconds. It
  // returns false if the time-up screen does not come.
  [[nodiscard]] bool RunOutOfTime() {
    Hub().levelPlayTime = 0.01f;
    return Shows(UIState::TIMEUP_FAILED);
  }
  static bool OffersExtraTime() { return Screens().rewardTimeObjects.front()->IsActiveSelf(); }
  // A single moose, so one kill wins the level. The corpse is captured by value because the
  // callback is kept and runs only when the scene is built.
  void PlayForMoose(Template corpse = {}) {
    Play(0, [=, this] {
      GenericAnimal& moose = AddAnimal({OnGround(0, 30)});
      moose.animalName = AnimalName::MOOSE;
      moose.Object().Get<AnimalDamageManager>()->deadbody = corpse;
      AddHunterScene();
    });
  }
};

TEST_F(EndingTest, ShotGoalsDecideBetweenWinningAndTheTwoMisses) {
  struct Case {
    int heads, lungs;
    std::vector<AnimalColliderType> kills;
    UIState outcome;
  };
  // Three animals stand in each case, and a goal is lost once too few are left for the shots still
  // owed. With 2 heads asked, one body kill leaves two animals and play goes on; a lung shot after
  // it leaves one animal for two heads and fails. With 1 head and 2 lungs, a single leg shot
  // leaves two animals for three shots.
  for (const Case& test : {
           Case{2, 0, {BODY_LEFT}, UIState::IN_GAME},
           Case{2, 0, {BODY_LEFT, LUNGSSHOT}, UIState::HEADSHOT_FAILED},
           Case{1, 2, {LEGS}, UIState::LUNGSHOT_FAILED},
           Case{1, 1, {LEGS, TAIL}, UIState::HEADSHOT_FAILED},
           Case{0, 1, {HEADSHOT, LEGS, BODY_FRONT}, UIState::LUNGSHOT_FAILED},
           Case{2, 1, {HEAD_LEFT, LUNGSSHOT, HEADSHOT}, UIState::BEFORE_LEVELCOMPLETED},
       }) {
    // The goals go in before the level is played, because the animals read them while they are
    // built. The level data outlasts an attempt, so both flags are written anew for each case.
    Level& goals = Goals(0);
    goals.headshotlevel = (goals.headshotCount = test.heads) > 0;
    goals.lungsshotLevel = (goals.lungshotCount = test.lungs) > 0;
    PlayWithHerd(0, 3);
    for (size_t i = 0; i < test.kills.size(); ++i) Shoot(animals[i], 100, test.kills[i]);
    Run(1.5f);
    EXPECT_EQ(Screens().uiState, test.outcome) << test.heads << " heads, " << test.lungs << " lungs";
  }
  // Only the last case wins, with HEAD_LEFT and HEADSHOT both counting as heads, so six attempts
  // pay a single reward.
  EXPECT_EQ(Hub().totalCoins, kReward);
}

TEST_F(EndingTest, AnAttackerKillsThePlayer) {
  Goals(0).aiAdjustable = true;
  Play(0, [this] { AddAnimal({OnGround(10, 30)}).canAttack = true; });
  Hub().AlertNearbyAnimals();
  ASSERT_TRUE(RunUntil([] { return Hub().GetPlayerHealth() < 1000; }));
  EXPECT_NEAR(Hub().GetPlayerHealth(), 875, 25);
  EXPECT_LT(Length(animals[0]->Object().Position()), 4.5f);
  // The first blow has already landed, so the loop has to see two more within 2.1 seconds, and no
  // fourth.
  int blows = 1;
  for (float health = Hub().GetPlayerHealth(), elapsed = 0; elapsed < 2.1f; elapsed += frameSeconds) {
    Frames();
    if (Hub().GetPlayerHealth() < health) ++blows;
    health = Hub().GetPlayerHealth();
  }
  EXPECT_EQ(blows, 3);

  // At 100 to 150 health a blow, death takes seven to ten blows, hence a longer wait than the
  // default.
  ASSERT_TRUE(Shows(UIState::HEALTH_FAILED, 15));
  EXPECT_FALSE(Hub().levelStarted);
  EXPECT_EQ(Hub().CurrentLevelNo, 0);
}

TEST_F(EndingTest, TheLastRunnerEscapingShowsTheMissedShotAndFails) {
  Play(kSkittishLevel, [this] {
    AddAnimal({OnGround(0, 30)}).fararHoSktaHai = true;
    AddAnimal({OnGround(0, 50)});
    AddVolume("Finish", OnGround(20, 30));
    AddHunterScene();
  });
  Hub().NazdeekWalaAnimalFararKraDo(kZero);
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Scenes::FindByName("Missed shot")); }));
  EXPECT_EQ(Scenes::FindByName("Missed shot")->Position(), Vec3(1, 2, 3));
  EXPECT_EQ(Hub().EnemyFararCount, 1);
  // Together the two waits place the failure screen between 3.9 and 4.1 seconds after the missed
  // shot appears.
  Run(3.9f);
  EXPECT_EQ(Screens().uiState, UIState::NONE);
  EXPECT_TRUE(Shows(UIState::ENEMY_FARAR, 0.2f));
}

TEST_F(EndingTest, AnEarlierEscapeFailsAtTheNextKill) {
  Play(0, [this] {
    AddAnimal({OnGround(0, 30), OnGround(12, 30)});
    AddAnimal({OnGround(0, 50)}).fararHoSktaHai = true;
    AddAnimal({OnGround(0, 60)});
    AddVolume("Finish", OnGround(10, 30));
  });
  ASSERT_TRUE(RunUntil([this] { return !animals[0]; }));
  Run(2);
  // Animal 1 may still run, so the escape alone leaves the hunt on; the next kill is what settles
  // the failure.
  EXPECT_TRUE(Hub().IsHuntOn());
  Shoot(animals[2]);
  EXPECT_TRUE(Shows(UIState::ENEMY_FARAR));
}

TEST_F(EndingTest, ExtraTimeResumesOnceInAnAttempt) {
  Play(0, [this] { AddAnimal({OnGround(0, 30), OnGround(40, 30)}); });
  Hub().RewardExtraTime();
  // A started level has 62 seconds on its clock and an accepted reward sets it to 61, so anything
  // above 61.5 shows that the call was ignored.
  EXPECT_GT(Hub().levelPlayTime, kTimeLimit + 1.5f) << "no offer is open";
  Run(3);
  ASSERT_TRUE(RunOutOfTime());
  EXPECT_TRUE(OffersExtraTime());

  Hub().RewardExtraTime();
  EXPECT_EQ(Screens().uiState, UIState::IN_GAME);
  EXPECT_EQ(Hub().levelPlayTime, kTimeLimit + 1);
  EXPECT_EQ(animals[0]->Object().Position(), OnGround(0, 30));
  EXPECT_TRUE(Hub().instancedPlayer->IsActive());

  ASSERT_TRUE(RunOutOfTime());
  EXPECT_FALSE(OffersExtraTime());
  Hub().RewardExtraTime();
  EXPECT_EQ(Screens().uiState, UIState::TIMEUP_FAILED);
}

TEST_F(EndingTest, AnAbandonedAttemptLeavesNothingToTheNext) {
  PlayWithHerd(0, 2);
  ASSERT_TRUE(RunOutOfTime());
  Hub().RewardExtraTime();
  PlayWithHerd(0, 2);
  ASSERT_TRUE(RunOutOfTime());
  EXPECT_TRUE(OffersExtraTime());

  // The scene is left while the offer is still open, so a reward that arrives on the menu has no
  // hunt to resume.
  Scenes::Load("MainMenu");
  Frames();
  EXPECT_TRUE(Hub().spawnedEnemies.empty());
  Hub().RewardExtraTime();
  EXPECT_NE(Screens().uiState, UIState::IN_GAME);
}

TEST_F(EndingTest, TheFirstEndingWins) {
  Play(0, [this] {
    AddAnimal({OnGround(0, 30)});
    // An extra animal does not count toward the goal, so the shot at animal 0 wins the level on
    // its own.
    AddAnimal({OnGround(5, 30)}).extraAnimalORBird = true;
  });
  // Half a second lets the time run out during the win, and a death and a pause follow below. None
  // of them may replace the win, pay again or report a failure.
  Hub().levelPlayTime = 0.5f;
  Shoot(animals[0]);
  Shoot(animals[1]);
  Hub().StartSequence(Hub().LevelFailed(LevelFailType::HEALTHZERO));
  Screens().UpdateUI(UIState::PAUSED);
  Hub().Resume();
  EXPECT_TRUE(Hub().GamePaused);
  Run(5);
  EXPECT_EQ(Screens().uiState, UIState::BEFORE_LEVELCOMPLETED);
  EXPECT_EQ(Hub().totalCoins, kReward);
  EXPECT_EQ(Hub().totalBirdsKill, 2);
  EXPECT_EQ(Hub().CurrentLevelNo, 1);
  EXPECT_THAT(AnalyticsEvents("progression"),
              testing::Not(testing::Contains(
                  testing::Truly([](const auto& event) { return event["status"] == "fail"; }))));
}

TEST_F(EndingTest, ALastKillAfterTheBellWinsOnlyWithExtraTime) {
  PlayForMoose();
  Hub().levelPlayTime = 0.01f;
  // A few frames let the time-up ending begin before the shot, so the kill comes too late to be
  // paid. It is not lost, though: extra time brings the win without another shot.
  Frames(5);
  Shoot(animals[0]);
  Run(3);
  EXPECT_EQ(Screens().uiState, UIState::TIMEUP_FAILED);
  EXPECT_EQ(Hub().totalCoins, 0);

  Hub().RewardExtraTime();
  Run(1.2f);
  EXPECT_TRUE(Scenes::FindByName("Moose"));
  EXPECT_EQ(Hub().totalCoins, kReward);
}

TEST_F(EndingTest, TheTrophyShowsTheLastKillAndCanBeSkippedToTheMenu) {
  PlayForMoose();
  Time::SetScale(0.2f);
  Shoot(animals[0]);
  Run(1.2f);
  EXPECT_TRUE(Scenes::FindByName("Moose"));
  EXPECT_FALSE(Scenes::FindByName("Deer"));
  auto scene = Scenes::FindFirst<HunterScene>();
  EXPECT_FALSE(scene->hunterCanvas->IsActive());
  Run(1.5f);
  EXPECT_TRUE(scene->hunterCanvas->IsActive());

  scene->SkipScene();
  EXPECT_EQ(Screens().uiState, UIState::BEFORE_LEVELCOMPLETED);
  // The player moves on before the trophy's 5 seconds are over; their end must not throw the menu
  // back to BEFORE_LEVELCOMPLETED.
  Screens().UpdateUI(UIState::LEVEL_COMPLETED);
  Run(kTrophySeconds);
  EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
  EXPECT_EQ(Screens().uiState, UIState::LEVEL_COMPLETED);
}

TEST_F(EndingTest, ASkippedTrophyLeavesTheNextLevelAlone) {
  PlayForMoose();
  Shoot(animals[0]);
  Run(2.7f);
  Scenes::FindFirst<HunterScene>()->SkipScene();
  PlayWithHerd(1, 1);
  Run(kTrophySeconds);
  EXPECT_EQ(Scenes::ActiveName(), "Slope");
  EXPECT_EQ(Screens().uiState, UIState::IN_GAME);
  EXPECT_TRUE(Hub().IsHuntOn());
}

TEST_F(EndingTest, RestartingBeforeAnEndingShowsKeepsAWinAndDropsAFailure) {
  // The failure comes first because a win leaves coins and unlocks behind that the other round
  // expects to be absent.
  for (const bool wins : {false, true}) {
    PlayWithHerd(1, 1);
    if (wins) Shoot(animals[0]);
    Hub().levelPlayTime = 0.01f;
    Frames(5);
    PlayWithHerd(1, 1);
    Run(4);
    EXPECT_EQ(Screens().uiState, UIState::IN_GAME);
    EXPECT_FALSE(Hub().GamePaused);
    EXPECT_EQ(Hub().CurrentLevelNo, 1);
    EXPECT_EQ(Hub().totalCoins, wins ? kReward : 0);
    EXPECT_EQ(Goals(2).IsUnlocked(), wins);
    EXPECT_EQ(Hub().weaponsData[GameplayManager::kGiftWeapon]->IsUnlocked(), wins);
  }
}

TEST_F(EndingTest, AKillHeldBackByTheBulletCameraOutlivesItsAnimal) {
  // The corpse takes the animal's place at death, so the animal is gone while its kill still waits
  // for the camera; the species for the trophy has to outlast it.
  PlayForMoose({"Corpse", [](SceneObject&) {}});
  BulletCam::Instance()->isFollowing = true;
  Shoot(animals[0]);
  Shoot(animals[0]);
  Run(1);
  EXPECT_FALSE(animals[0]);
  EXPECT_TRUE(Hub().spawnedEnemies.empty());
  EXPECT_EQ(Hub().totalBirdsKill, 0);

  BulletCam::Instance()->isFollowing = false;
  Run(1.2f);
  EXPECT_EQ(Hub().totalBirdsKill, 1) << "the second pellet must not kill it again";
  EXPECT_TRUE(Scenes::FindByName("Moose"));
}

TEST_F(EndingTest, DyingWhileTheLastBulletFliesIsALossWithTheKillCounted) {
  PlayWithHerd(0, 1);
  BulletCam::Instance()->isFollowing = true;
  Hub().playerController->Damage(1000);
  // The loss must have begun before the shot, otherwise the only animal's death would win the
  // level.
  ASSERT_TRUE(RunUntil([] { return !Hub().IsHuntOn(); }, 1));
  Shoot(animals[0]);
  BulletCam::Instance()->isFollowing = false;
  Run(4);
  EXPECT_EQ(Screens().uiState, UIState::HEALTH_FAILED);
  EXPECT_EQ(Scenes::ActiveName(), "Slope");
  EXPECT_EQ(Hub().totalBirdsKill, 1);
  EXPECT_EQ(Hub().totalCoins, 0);
}

TEST_F(EndingTest, AKillHeldBackNeverCountsInTheNextLevel) {
  PlayWithHerd(0, 1);
  BulletCam::Instance()->isFollowing = true;
  Shoot(animals[0]);
  PlayWithHerd(0, 1);
  BulletCam::Instance()->isFollowing = false;
  Run(2);
  // Had the old kill been counted here, the count would have dropped from 1 to 0 and the new level
  // would be won without a shot.
  EXPECT_EQ(Hub().currentLevelBirdsToKill, 1);
  EXPECT_TRUE(Hub().IsHuntOn());
}

}  // namespace
}  // namespace Korvel
