// The catalogues, and what the hub saves.
#include <set>

#include "platform/prefs/Prefs.h"
#include "tests/game/hunt/HuntTest.h"

namespace Korvel {
namespace {

using ProgressTest = HuntTest;

TEST_F(ProgressTest, AWinIsPaidUnlockedAndStillThereAfterARestart) {
  PlayWithHerd(1, 2);
  for (const auto& animal : animals) Shoot(animal);
  ASSERT_TRUE(Shows(UIState::BEFORE_LEVELCOMPLETED));
  Frames();
  EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
  EXPECT_EQ(Hub().CurrentLevelNo, 2);
  // The number already points at the next level while CurrentLevel is still the level that was
  // won.
  EXPECT_EQ(Hub().CurrentLevel->displayName, "Level 2");
  Hub().RewardXCoins();

  Restart();
  // One reward for the win and three for the video: 70 + 210 = 280.
  EXPECT_EQ(Hub().GetTotalCoins(), 4 * kReward);
  EXPECT_EQ(Hub().GetTotalBirdsKilled(), 2);
  EXPECT_EQ(Hub().CurrentLevelNo, 2);
  Goals(2).CheckStatus();
  Goals(3).CheckStatus();
  EXPECT_TRUE(Goals(2).IsUnlocked());
  EXPECT_FALSE(Goals(3).IsUnlocked());
  EXPECT_TRUE(Hub().weaponsData[GameplayManager::kGiftWeapon]->IsUnlocked());
}

TEST_F(ProgressTest, ProgressStopsAtTheLastLevelAndNeverFallsBack) {
  // Index 4 has no next level, so winning it leaves the number at 4; winning index 0 afterwards
  // sets it to 1, while the last played level stays at 4.
  for (const int level : {kLevels - 1, 0}) {
    PlayWithHerd(level, 1);
    Shoot(animals[0]);
    ASSERT_TRUE(Shows(UIState::BEFORE_LEVELCOMPLETED));
    EXPECT_EQ(Hub().CurrentLevelNo, std::min(level + 1, kLevels - 1));
    EXPECT_EQ(Hub().GetLastPlayedLevel(), kLevels - 1);
  }
  EXPECT_FALSE(Hub().weaponsData[GameplayManager::kGiftWeapon]->IsUnlocked());
}

TEST_F(ProgressTest, SavedIndicesOutsideTheCataloguesAreBroughtBackIn) {
  // A level index goes to the nearer end, 999 to 4 and -3 to 0. A weapon index that does not fit
  // goes back to 0 from either side.
  for (const auto& [saved, level] : {std::pair{999, kLevels - 1}, {-3, 0}}) {
    Prefs::SetInt("CURRENTPLAYABLESCENE", saved);
    Prefs::SetInt("CURRENTPLAYERPREFAB", saved);
    Restart();
    EXPECT_EQ(Hub().CurrentLevelNo, level);
    EXPECT_EQ(Hub().GetLastPlayedLevel(), level);
    EXPECT_EQ(Hub().weaponIndex, 0);
  }
}

TEST_F(ProgressTest, SavedCoinsAndKillsNeverReadBelowNothing) {
  // INT32_MIN cannot be negated in an int, so it also catches a floor that works by changing the
  // sign.
  for (const int saved : {-500, INT32_MIN}) {
    Prefs::SetInt("TOTALCOINS", saved);
    Prefs::SetInt("TOTALBIRDSKILL", saved);
    Restart();
    EXPECT_EQ(Hub().GetTotalCoins(), 0);
    EXPECT_EQ(Hub().GetTotalBirdsKilled(), 0);
  }
}

TEST_F(ProgressTest, TheLargestSavedFortuneNeverWrapsIntoADebt) {
  Prefs::SetInt("TOTALCOINS", INT32_MAX);
  Restart();
  Hub().AddCoins(100);
  // Adding 100 in plain int arithmetic would overflow, so the total has to stop at the largest
  // value.
  EXPECT_EQ(Hub().GetTotalCoins(), INT32_MAX);
}

TEST_F(ProgressTest, VideosCountDownFromTheFullNumberWithoutTheStoreAndAcrossRestarts) {
  const int needed = Hub().weaponsData[4]->totalAdsToUnlock;
  Hub().weaponsData[4]->UpdateRemainingAdForUnlock();
  Restart();
  PlayerWeaponData& weapon = *Hub().weaponsData[4];
  EXPECT_EQ(weapon.GetRemainingAdForUnlock(), needed - 1);
  // One video was counted before the restart, so needed - 1 are left; the weapon stays locked
  // until the last of them.
  for (int i = 1; i < needed; ++i) {
    EXPECT_FALSE(weapon.IsUnlocked());
    weapon.UpdateRemainingAdForUnlock();
  }
  EXPECT_TRUE(weapon.IsUnlocked());
}

TEST_F(ProgressTest, AVideoCountThatIsAlreadySpentStillUnlocks) {
  // Counting down from -1 does not pass through 0, so the unlock cannot depend on hitting exactly
  // 0.
  Prefs::SetInt("REMAININGADSFORUNLOCK" + Hub().weaponsData[4]->weaponName, -1);
  Restart();
  Hub().weaponsData[4]->UpdateRemainingAdForUnlock();
  EXPECT_TRUE(Hub().weaponsData[4]->IsUnlocked());
}

TEST_F(ProgressTest, LocksIgnoreCaseAndFreeItemsIgnoreLocks) {
  // Index 0 is free, so its lock is ignored; "unlocked" counts in lower case, and "open" is no
  // known state, which leaves index 2 locked.
  Prefs::SetString("Level 1", "LOCKED");
  Prefs::SetString("Level 2", "unlocked");
  Prefs::SetString("Level 3", "open");
  for (const int level : {0, 1, 2}) {
    Goals(level).CheckStatus();
    EXPECT_EQ(Goals(level).IsUnlocked(), level < 2) << level;
  }
  PlayerWeaponData& free = *Hub().weaponsData[0];
  free.UpdateWeaponStatus(ItemStatus::LOCKED);
  EXPECT_TRUE(free.IsUnlocked());
  EXPECT_FALSE(Prefs::Has(free.weaponName));
}

TEST_F(ProgressTest, TheCinematicIsShownOnceAndItsEndLeavesALevelAlone) {
  Hub().wantToPlayIntro = true;
  Hub().cinematicTime = 1;
  EXPECT_EQ(Hub().CanLoadIntro(), "Starting_Cinematic");
  EXPECT_EQ(Hub().CanLoadIntro(), "MainMenu");
  EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() == "MainMenu"; }, 2));

  // Makes the cinematic new again, then starts a level before its 1 second is over; the 1.5
  // seconds below outlast it, and its end must not load the menu.
  Prefs::Delete("INTRO_CUTSCENE");
  Hub().CanLoadIntro();
  PlayWithHerd(0, 1);
  Hub().LoadLevel(0);
  Run(1.5f);
  EXPECT_EQ(Scenes::ActiveName(), "Slope");
}

TEST_F(ProgressTest, RandomGoalsKeepToTheirRangesAndSpareTheFirstLevels) {
  Rng random(7);
  std::set<int> sizes;
  int withShots = 0, withAttackers = 0;
  for (int round = 0; round < 200; ++round) {
    Hub().RandomizeLevels(random);
    EXPECT_FALSE(Goals(1).HasShotGoals());
    EXPECT_FALSE(Goals(3).aiAdjustable);
    const Level& level = Goals(4);
    const int n = level.totalAnimalsToHunt;
    sizes.insert(n);
    // The rate falls above ten animals, so 10 pay 150 but 11 pay 110.
    EXPECT_EQ(level.reward, n <= 10 ? 15 * n : 10 * n);
    EXPECT_TRUE(level.restrictionTime >= 180 && level.restrictionTime <= 295);
    EXPECT_TRUE(level.headshotCount >= 1 && level.lungshotCount >= 1);
    EXPECT_LT(level.headshotCount + level.lungshotCount, n);
    withShots += Goals(2).HasShotGoals();
    withAttackers += level.aiAdjustable;
  }
  EXPECT_EQ(sizes, (std::set{8, 9, 10, 11, 12, 13, 14, 15}));
  // Out of 200 rounds, 80 is 40 percent and 60 is 30 percent; the margin of 25 allows for chance.
  EXPECT_NEAR(withShots, 80, 25);
  EXPECT_NEAR(withAttackers, 60, 25);
}

}  // namespace
}  // namespace Korvel
