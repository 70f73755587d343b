/*
 * Takes a new player through two levels, the free coins, a purchase and the settings, then
 * restarts and checks that all of it was kept. It is one chain in which every step needs the one
 * before, so a failure early on makes the later ones meaningless. The values to compare are read
 * before the restart.
 */
#include "game/KorvelGameplayKit/Scripts/UI/SettingsUI.h"
#include "game/KorvelGameplayKit/Scripts/UI/Tutorial.h"
#include "platform/input/Input.h"
#include "platform/rendering/Quality.h"
#include "tests/support/GameTest.h"

namespace {

using NewUserTest = GameTest;

// Nothing here reaches into the game to change it: every step is a click, or the mouse and keys of a hunt.
TEST_F(NewUserTest, PlaysTwoLevelsSpendsTheCoinsAndFindsEverythingThereAfterARestart) {
  Launch(true);
  Press("Play");
  Press("Level 1");
  Press("Start hunt");
  StartFromIntro();
  // The first hint asks for a look round; the others are met by hunting.
  ASSERT_TRUE(RunUntil([] {
    // The mouse moves inside the condition, so the player keeps turning until the tutorial takes
    // notice.
    Input::PostMouseTravel({10, 0});
    return Screens().inGameTutorial->GetCurrentStep() > 0;
  }));
  Hunt();
  EXPECT_TRUE(Screens().inGameTutorial->Completed);
  Press("Continue");
  Press("Next level");
  StartFromIntro();
  Hunt();

  Press("Later");
  WaitUntil("the level's end", [] { return CanPress("3x coins"); });
  const int beforeTripling = Hub().totalCoins;
  WatchVideo("3x coins");
  // The video adds three times the second level's reward to the coins already held.
  EXPECT_EQ(Hub().totalCoins, beforeTripling + 3 * Hub().levelSceneData[1].level->reward);
  Press("No thanks");
  Press("Main menu");

  Press("Free coins");
  WatchVideo("Watch 1");
  Press("Close");
  Press("Store");
  Press("Weapon 2");
  // At most five videos are watched, which adds up to 1000 coins; if that is still too little, the
  // press on Buy fails the test.
  for (int videos = 0; videos < 5 && !CanPress("Buy"); ++videos) WatchVideo("+200 coins");
  // The expected change is worked out before Buy takes the price away.
  const int change = Hub().totalCoins - Hub().weaponsData[1]->coinsPrice;
  Press("Buy");
  Press("Back");
  Press("Settings");
  Press("High");
  Press("Music");
  Press("Back");
  const int kills = Hub().totalBirdsKill;

  Restart();
  Launch(true);
  EXPECT_EQ(Scenes::LoadsRequested(), 2) << "no cinematic this time";
  EXPECT_EQ(Hub().totalCoins, change);
  EXPECT_GT(kills, 0);
  EXPECT_EQ(Hub().totalBirdsKill, kills);
  EXPECT_EQ(Hub().weaponIndex, 1);
  EXPECT_TRUE(Hub().weaponsData[1]->IsUnlocked());
  // The weapon at index 2 must be unlocked as well, although it was not bought here.
  EXPECT_TRUE(Hub().weaponsData[2]->IsUnlocked());
  EXPECT_EQ(Quality::Level(), QualityLevel::High);
  EXPECT_FALSE(Screens().settingsUI->musicOn);
  EXPECT_TRUE(Screens().inGameTutorial->Completed);
  Press("Free coins");
  EXPECT_FALSE(CanPress("Watch 1"));
  Press("Close");
  Press("Play");
  // Two levels won open the third and no more.
  EXPECT_TRUE(CanPress("Level 3"));
  EXPECT_FALSE(CanPress("Level 4"));
}

}  // namespace
