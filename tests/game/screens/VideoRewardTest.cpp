/*
 * Checks what rewarded videos pay, to whom and how often. The tests press a watch button, let the
 * video run to its end or abandon it, and compare coins, weapons and screens before and after. A
 * paused application is the sign that a video is on. Much of this turns on state that outlives a
 * screen, such as videoRewardType and oneTimeWeaponGotIndex, which must not hand one offer's
 * reward to another. Conditions makes the ad steps slow or lets them fail.
 */
#include "backends/local/Conditions.h"
#include "game/KorvelGameplayKit/Scripts/UI/InAppPopupUI.h"
#include "game/KorvelGameplayKit/Scripts/UI/StoreUI.h"
#include "game/KorvelGameplayKit/Scripts/UI/WeaponLalachUI.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/support/Analytics.h"
#include "tests/support/GameTest.h"
#include "tools/common/Hands.h"

namespace {

using Korvel::UIManager;
using Korvel::VideoRewardType;

class VideoRewardTest : public GameTest {
 protected:
  static Korvel::PlayerWeaponData& Weapon(int index) { return *Hub().weaponsData.at(index); }

  /// Leaves one weapon to be offered.
  static void UnlockAllBut(int locked) {
    for (int i = 0; i < std::ssize(Hub().weaponsData); ++i) {
      if (i != locked) Hub().UnlockWeapon(i);
    }
  }

  void TripleTheCoins() {
    Screens().UpdateUI(UIState::BEFORE_LEVELCOMPLETED);
    WatchVideo("3x coins");
    Run(1.1f);
  }

  // Counts the resource events that mention ExtraTime anywhere in their text, whichever field it
  // is in.
  static int ExtraTimesReported() {
    return std::ranges::count_if(AnalyticsEvents("resource"),
                                 [](const auto& event) { return Contains(event.dump(), "ExtraTime"); });
  }

  /// Clicks the control three times in quick succession, sees it stay down, watches each video that
  /// follows to its end, and counts them.
  int VideosAfterQuickClicks(std::string_view control) {
    Frames();
    const auto found = Hands::Find(control);
    if (!found) ADD_FAILURE() << "no " << control;
    if (!found) return 0;
    // The button and its position are kept from before the first click, so all three clicks go to
    // the same spot even if the label changes meanwhile.
    const Ref<Button> button = found->object->Get<Button>();
    for (int click = 0; click < 3; ++click) Hands::Click(found->position);
    Frames(2);
    EXPECT_EQ(button->NextLook(false).tint, kPressedTint) << control;

    int videos = 0;
    // The wait counts quiet time since the last video, not the total. Each video sets it back to
    // 0, so the loop ends only after about four seconds without one. Any second or third video the
    // clicks asked for is therefore still counted.
    for (float waited = 0; waited < kQuietSeconds; waited += frameSeconds) {
      if (!Application::IsPaused()) {
        Frames();
        continue;
      }
      ++videos;
      Run(kWholeVideo);
      waited = 0;
      WaitUntil("the end of the video", [] { return !Application::IsPaused(); });
    }
    // Once no more videos come, the button must be up again, or it could not be used for a later
    // one.
    EXPECT_NE(button->NextLook(false).tint, kPressedTint) << control;
    return videos;
  }

  static constexpr float kWholeVideo = 3.5f;
  /// Longer than the wait for a video to load.
  static constexpr float kQuietSeconds = 4;
  static constexpr Color kPressedTint{0.86f, 0.86f, 0.86f, 1};

  void RunOutOfTime() {
    EnterLevel(3);
    // Cuts the remaining time to a tenth of a second, so the level runs out by its own clock and
    // not by a forced change of screen.
    Hub().levelPlayTime = 0.1f;
    WaitUntil("the time-up screen", [] { return Screens().uiState == UIState::TIMEUP_FAILED; });
  }
};

TEST_F(VideoRewardTest, AVideoThatOpensLateTriplesTheWonLevelAndLeavesTheNextHuntAlone) {
  Launch();
  EnterLevel(0);
  Hunt();
  // The reward is noted now because CurrentLevel changes with the next EnterLevel(). The later
  // check that the two rewards differ ensures the total shows which level was tripled.
  const int won = Hub().CurrentLevel->reward;
  const int before = Hub().totalCoins;
  // Holds the video back for long enough that the player is in the next hunt when it opens.
  local::Conditions::SetDelay(local::Step::MaxShow, 15);
  Press("3x coins");
  EnterLevel(3);
  ASSERT_NE(Hub().CurrentLevel->reward, won);

  ASSERT_TRUE(RunUntil(Application::IsPaused));
  Run(3.5f);
  WaitUntil("the end of the video", [] { return !Application::IsPaused(); });
  Run(2);
  // Three times the first level's reward is added in all. With a reward of 100, the coins would
  // rise by 300.
  EXPECT_EQ(Hub().totalCoins, before + 3 * won);
  EXPECT_EQ(Screens().uiState, UIState::IN_GAME);
  EXPECT_FALSE(CanPress("No thanks"));
}

TEST_F(VideoRewardTest, QuickClicksOnAWatchButtonAskForOneVideo) {
  Launch();
  Press("Store");
  EXPECT_EQ(VideosAfterQuickClicks("+200 coins"), 1);
  EXPECT_EQ(Hub().totalCoins, 200);
  EXPECT_EQ(VideosAfterQuickClicks("+200 coins"), 1) << "a later video is not refused";
  EXPECT_EQ(Hub().totalCoins, 400);

  Screens().UpdateUI(UIState::BEFORE_LEVELCOMPLETED);
  EXPECT_EQ(VideosAfterQuickClicks("3x coins"), 1);
  EXPECT_EQ(Hub().totalCoins, 400 + 3 * Hub().CurrentLevel->reward);
}

TEST_F(VideoRewardTest, CoinsArePaidForAWholeVideoOnly) {
  Launch();
  Press("Store");
  AbandonVideo("+200 coins");
  EXPECT_EQ(Hub().totalCoins, 0);
  WatchVideo("+200 coins");
  EXPECT_EQ(Prefs::GetInt("TOTALCOINS"), 200);
  EXPECT_EQ(Screens().storeUIScript->totalCoinsText->text, "200");
  EXPECT_EQ(Screens().videoRewardType, VideoRewardType::NONE);
}

TEST_F(VideoRewardTest, ThePlayerIsToldWhenThereIsNoVideo) {
  // Both sources have to fail; with one of them left working, a video could still be found.
  local::Conditions::Set(local::Step::AdmobLoad, local::Outcome::Fail);
  local::Conditions::Set(local::Step::MaxLoad, local::Outcome::Fail);
  Launch();
  Press("Store");
  Press("+200 coins");
  Run(4);
  Press("OK");
  EXPECT_EQ(Hub().totalCoins, 0);
  EXPECT_TRUE(CanPress("Back"));
}

TEST_F(VideoRewardTest, ExtraTimeResumesTheHunt) {
  Launch();
  RunOutOfTime();
  WatchVideo("Extra time");
  EXPECT_EQ(Screens().uiState, UIState::IN_GAME);
  EXPECT_FALSE(Hub().GamePaused);
  // The clock is filled up to the level's limit plus one. The tolerance allows for time that has
  // passed since.
  EXPECT_NEAR(Hub().levelPlayTime, Hub().CurrentLevel->restrictionTime + 1, 0.5);
  EXPECT_EQ(ExtraTimesReported(), 1);
}

TEST_F(VideoRewardTest, TheLastVideoInTheStoreUnlocksTheWeaponInView) {
  Launch();
  // Two videos are left. The first must bring the count down to 1, and the second must unlock the
  // weapon, which shows as Select.
  Prefs::SetInt("REMAININGADSFORUNLOCK" + Weapon(3).weaponName, 2);
  Press("Store");
  Press("Weapon 4");
  WatchVideo("Watch ad");
  EXPECT_TRUE(Sees("Remaining Ads: 1"));
  WatchVideo("Watch ad");
  EXPECT_TRUE(CanPress("Select"));
}

TEST_F(VideoRewardTest, AWeaponIsLentAfterTheTripledCoinsAndThenOfferedForGood) {
  Launch();
  Prefs::SetInt("REMAININGADSFORUNLOCK" + Weapon(7).weaponName, 2);
  // The name that makes up the key is known only once the game runs, so the count is saved first
  // and the game started again to pick it up.
  Relaunch();
  UnlockAllBut(7);
  TripleTheCoins();
  EXPECT_EQ(Hub().totalCoins, 3 * Hub().CurrentLevel->reward);
  WatchVideo("Try it");
  StartFromIntro();
  EXPECT_FALSE(CanPress("Try it"));
  EXPECT_EQ(Hub().weaponIndex, 7);
  // The weapon is only lent: it is in the player's hands for this hunt, but the saved choice is
  // still weapon 0.
  EXPECT_EQ(Prefs::GetInt("CURRENTPLAYERPREFAB"), 0);

  // The store has never been opened, and the count must be right all the same.
  Hub().ResetLevelStats();
  TripleTheCoins();
  // By now the loan has been used up, and -1 stands for no lent weapon. The popup offers the same
  // weapon for good instead.
  EXPECT_EQ(*UIManager::oneTimeWeaponGotIndex, -1);
  EXPECT_TRUE(Sees("Watch 2 ads to unlock permanently"));
  WatchVideo("Watch ad");
  WatchVideo("Watch ad");
  EXPECT_TRUE(Sees("This weapon is unlocked"));
  EXPECT_FALSE(CanPress("Watch ad"));

  // The popup has just hidden its button for an unlocked weapon. Shown for a locked one, it must
  // bring the button back.
  Weapon(8).UpdateWeaponStatus(Korvel::ItemStatus::LOCKED);
  Screens().XAdsForPermanentGunPopup->ShowLalachWeaponAtIndex(8);
  EXPECT_TRUE(CanPress("Watch ad"));
}

TEST_F(VideoRewardTest, TheCompletedScreenFollowsADeclinedOfferOrNoneAtAll) {
  Launch();
  TripleTheCoins();
  AbandonVideo("Try it");
  EXPECT_EQ(Hub().weaponIndex, 0);
  Press("No thanks");
  EXPECT_TRUE(CanPress("Next level"));
  // With no locked weapon left there is nothing to lend, so the completed screen must come up
  // directly.
  Screens().storeUIScript->UnlockAllWeapons();
  TripleTheCoins();
  EXPECT_TRUE(CanPress("Next level"));
}

TEST_F(VideoRewardTest, AnOffersAbandonedVideoDoesNotTakeTheStoresNextOne) {
  // Setting the index by hand makes weapon 7 count as just lent, without playing a hunt with it.
  Launch();
  *UIManager::oneTimeWeaponGotIndex = 7;
  TripleTheCoins();
  AbandonVideo("Watch ad");
  Press("Continue");
  Screens().UpdateUI(UIState::STORE);
  Press("Weapon 4");
  WatchVideo("Watch ad");
  // The abandoned video was for weapon 7 and the watched one for weapon 3. Only weapon 3's count
  // may go down, and by exactly one.
  EXPECT_EQ(Weapon(3).remainingAdsForUnlock, Weapon(3).totalAdsToUnlock - 1);
  EXPECT_EQ(Weapon(7).remainingAdsForUnlock, Weapon(7).totalAdsToUnlock);
}

TEST_F(VideoRewardTest, TheOfferAfterAFailureLeadsToItsWeaponInTheStore) {
  Launch();
  UnlockAllBut(5);
  RunOutOfTime();
  Screens().UpdateUI(UIState::LEVEL_FAILED);
  Frames();
  EXPECT_TRUE(Sees("Need more firepower?"));
  EXPECT_FALSE(Sees("Hunt failed")) << "the card behind the offer shows at its sides";
  Press("Get it");
  EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
  EXPECT_EQ(Screens().storeUIScript->GetCurrentIndex(), 5);
  EXPECT_TRUE(CanPress("Weapon 1"));
}

TEST_F(VideoRewardTest, AFreeCoinCardDoesNotPayWhatAnAbandonedVideoPromised) {
  Launch();
  Press("Store");
  // Leaves a promise of 200 coins open. The card watched next must pay its own 50 and not 200 or
  // 250.
  AbandonVideo("+200 coins");
  Press("Back");
  Press("Free coins");
  WatchVideo("Watch 1");
  EXPECT_EQ(Hub().totalCoins, 50);
}

TEST_F(VideoRewardTest, AFreeCoinCardGrantsNoExtraTimeForAHuntThatWasGivenUp) {
  Launch();
  RunOutOfTime();
  AbandonVideo("Extra time");
  // Takes away the weapon offer that could otherwise cover the failure screen, so Main menu can be
  // pressed.
  Screens().storeUIScript->UnlockAllWeapons();
  Press("Give up");
  Press("Main menu");
  Press("Free coins");
  // Makes sure the abandoned promise is really still set. Without that, the checks below would
  // pass for the wrong reason.
  ASSERT_EQ(Screens().videoRewardType, VideoRewardType::EXTRA_TIME);
  const int coins = Hub().totalCoins;
  WatchVideo("Watch 1");
  EXPECT_EQ(Hub().totalCoins, coins + 50);
  EXPECT_EQ(Screens().uiState, UIState::MAIN_MENU);
  EXPECT_EQ(ExtraTimesReported(), 0);
}

}  // namespace
