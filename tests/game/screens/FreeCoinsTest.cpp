/*
 * Checks that the free coin cards pay one after another, and that they come back a day after the
 * first one was used. The tests move the clock by changing now, and read or plant the saved reset
 * time and card number in the preferences. What is planted has to be written between Restart and
 * Launch, so that the game finds it when it starts.
 */
#include "game/KorvelGameplayKit/Scripts/UI/FreeADSManagement.h"
#include "game/KorvelGameplayKit/Scripts/UI/TimeManager.h"
#include "platform/prefs/Prefs.h"
#include "platform/time/TweenAnimation.h"
#include "platform/ui/Text.h"
#include "tests/support/GameTest.h"

namespace {

using namespace std::chrono_literals;
using FreeCoinsTest = GameTest;

constexpr std::string_view kResetKey = TimeManager::NEXT_TIME_ENERGY_RESET;

TEST_F(FreeCoinsTest, OnlyTheCardThatTheNextVideoPaysOffersOne) {
  Launch();
  Press("Free coins");
  for (const char* waiting : {"Watch 2", "Watch 3", "Watch 4"}) EXPECT_FALSE(CanPress(waiting)) << waiting;
  EXPECT_TRUE(Sees("Waiting"));
  WatchVideo("Watch 1");
  EXPECT_EQ(Screens().freeADSManagement->coinsText->text, "50");
  EXPECT_FALSE(CanPress("Watch 1"));
  EXPECT_TRUE(CanPress("Watch 2"));
  EXPECT_FALSE(CanPress("Watch 3"));
  EXPECT_EQ(Prefs::GetInt("CURRENT_AD"), 1);
  // The first video sets the reset a full day ahead.
  EXPECT_EQ(Prefs::GetString(kResetKey), DateTimeText(now + 24h));

  EXPECT_TRUE(Scenes::FindByName("Flying coin"));
  Run(2);
  EXPECT_FALSE(Scenes::FindByName("Flying coin", Search::IncludeInactive));
  EXPECT_FALSE(Screens().coinsContainer->IsPlaying());

  // An hour passes before the other cards are used. They must not push the reset back, so it ends
  // up at the new now plus 23 hours.
  now += 1h;
  for (const char* card : {"Watch 2", "Watch 3", "Watch 4"}) WatchVideo(card);
  EXPECT_FALSE(Sees("Waiting"));
  // With all four cards used, a further reward must add nothing: the total stays at 50 + 75 + 100
  // + 150 = 375.
  Screens().freeADSManagement->OnRewardGiven();
  EXPECT_EQ(Hub().totalCoins, 50 + 75 + 100 + 150);
  EXPECT_EQ(Prefs::GetString(kResetKey), DateTimeText(now + 23h));
}

TEST_F(FreeCoinsTest, AVideoPaysNoCardWhileThePanelIsClosed) {
  Launch();
  Press("Free coins");
  Press("Close");
  Press("Store");
  WatchVideo("+200 coins");
  // A card paid by mistake would add 50 and make this 250.
  EXPECT_EQ(Hub().totalCoins, 200);
}

TEST_F(FreeCoinsTest, TheCardsComeBackWhenTheSavedTimeIsDueOrUnreadable) {
  // A time equal to now already counts as due, and so does a text that is no date or names an
  // impossible one; otherwise the cards could stay locked for good.
  const std::pair<std::string, bool> cases[]{{DateTimeText(now + 90min), false},
                                             {DateTimeText(now), true},
                                             {"soon", true},
                                             {"2026-02-30 25:00:00", true}};
  for (const auto& [saved, due] : cases) {
    SCOPED_TRACE(saved);
    Restart();
    Prefs::SetInt("IS_CLAIMED", 0);
    Prefs::SetString(kResetKey, saved);
    Launch();
    Press("Free coins");
    EXPECT_EQ(CanPress("Watch 1"), due);
    if (!due) continue;
    WatchVideo("Watch 1");
    // Using the first card replaces even an unreadable time with a proper one.
    EXPECT_EQ(Prefs::GetString(kResetKey), DateTimeText(now + 24h));
  }
}

}  // namespace
