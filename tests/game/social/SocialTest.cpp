// Sign-in, the leaderboard, achievements, sharing and the start ads, in the shipped game.
#include <gmock/gmock.h>

#include "backends/headless/HeadlessHost.h"
#include "backends/local/LocalGamesService.h"
#include "game/KorvelGameplayKit/Scripts/Social/GAManager.h"
#include "game/KorvelGameplayKit/Scripts/Social/SocialManager.h"
#include "game/KorvelGameplayKit/Scripts/UI/InAppPopupUI.h"
#include "game/KorvelRemoteAds/Scripts/AdNetworks.h"
#include "platform/prefs/Prefs.h"
#include "tests/support/Analytics.h"
#include "tests/support/GameTest.h"

namespace {

using namespace Korvel;
using local::Outcome;
using local::Step;
namespace Conditions = local::Conditions;

class SocialTest : public GameTest {
 protected:
  static SocialManager& Social() { return *SocialManager::Instance(); }
  // Reads what the local service has saved, that is, what really arrived there and not what the
  // game believes it sent. The cast throws if another backend is in use.
  static const local::LocalGamesService::Record& Record() {
    return dynamic_cast<local::LocalGamesService&>(Backend<GamesService>::Get()).Saved();
  }

  /// Each returns the coins that came of it.
  int ReachKills(int kills) { return CoinsFor(true, kills, ""); }
  int StartWith(std::string_view weapon) { return CoinsFor(false, 0, weapon); }

  // Changes a copy of the settings and swaps it in, so the object others may hold stays as it was.
  // A Relaunch() builds a new manager, so call this after it.
  static void SetTarget(TargetPlatform target) {
    GameSettings changed = *Social().settings;
    changed.targetPlatform = target;
    Social().settings = std::make_shared<GameSettings>(changed);
  }

 private:
  // Exactly one of the two flags is set, so a call checks either kills or the starting weapon. The
  // second of running time lets the answer to the report arrive before the coins are counted.
  int CoinsFor(bool byKills, int kills, std::string_view weapon) {
    const int before = Hub().totalCoins;
    Social().CheckForAchievementCompletion(byKills, !byKills, kills, weapon);
    Run(1);
    return Hub().totalCoins - before;
  }
};

TEST_F(SocialTest, AKillGoalIsReportedOnceWhenTheTotalHasReachedIt) {
  Launch();
  // The total may jump over a goal: 24 is too few, 27 pays 50 although 25 was never reported, and
  // the same total again pays nothing. Later, 100 passes two more goals at once and pays 50 for
  // each, which makes three earned.
  EXPECT_EQ(ReachKills(24), 0);
  EXPECT_EQ(ReachKills(27), 50);
  EXPECT_TRUE(Sees("+50"));
  EXPECT_EQ(ReachKills(27), 0);

  Relaunch();
  EXPECT_EQ(ReachKills(30), 0);
  EXPECT_EQ(ReachKills(100), 100);
  EXPECT_EQ(Record().earned.size(), 3);
}

TEST_F(SocialTest, AFailedReportPaysAndIsTriedAgainInTheNextRunButItsWeaponComesOnce) {
  Launch();
  // Gets the first goal out of the way, so the 50 coins paid below belong to Kills50 alone.
  ReachKills(25);
  const int prize = Social().achievements.at(1)->weaponIndex;
  Conditions::Set(Step::ReportAchievement, Outcome::Fail);
  EXPECT_EQ(ReachKills(50), 50);
  EXPECT_EQ(Logged("sample-Kills50 achievement Progress: False"), 1);
  EXPECT_TRUE(Screens().achievementWeaponPopup->achievementJustUnlocked);
  EXPECT_EQ(Prefs::GetString("Achievement_Kills50"), "true");
  EXPECT_EQ(Prefs::GetString(Hub().weaponsData.at(prize)->weaponName), "UNLOCKED");
  EXPECT_NE(Hub().weaponIndex, prize);
  // Within this run the goal is not tried again, even though its report failed. The next run
  // reports it again and pays again, but the weapon popup stays away.
  EXPECT_EQ(ReachKills(52), 0);

  Relaunch();
  EXPECT_EQ(ReachKills(54), 50);
  EXPECT_TRUE(Record().earned.contains("sample-Kills50"));
  EXPECT_FALSE(Screens().achievementWeaponPopup->achievementJustUnlocked);
}

TEST_F(SocialTest, AWeaponAchievementPaysAtEveryStart) {
  Launch();
  // The case of the name does not matter, but the whole name does: part of it earns nothing.
  EXPECT_EQ(StartWith("CROSSBOW"), 50);
  EXPECT_EQ(StartWith("crossbow"), 50);
  EXPECT_EQ(StartWith("cross"), 0);
}

TEST_F(SocialTest, ReportsWaitForTheNetworkAndTheSignIn) {
  HeadlessHost::Current().reachability = Reachability::NotReachable;
  Launch();
  // Nothing is paid while there is no connection, but the requests are not lost.
  EXPECT_EQ(ReachKills(25) + ReachKills(26) + StartWith("crossbow") + StartWith("crossbow"), 0);
  EXPECT_FALSE(Prefs::Has("SOCIAL_LOGIN"));

  const int before = Hub().totalCoins;
  HeadlessHost::Current().reachability = Reachability::CarrierNetwork;
  Run(11);
  EXPECT_EQ(Prefs::GetString("SOCIAL_LOGIN"), "true");
  // Three payments of 50: the 25-kill goal once, although two totals passed it, and the crossbow
  // once for each of its two starts.
  EXPECT_EQ(Hub().totalCoins - before, 150);
}

TEST_F(SocialTest, AScoreSignsInFirstAndAFailedOneIsLoggedAsAFailure) {
  // The sign-in at launch has to fail, so that the first score finds no user and must sign in
  // first.
  Conditions::Set(Step::SignIn, Outcome::Fail);
  Launch();
  EXPECT_EQ(Logged("SocialManager: User not authenticated"), 1);
  Conditions::Set(Step::SignIn, Outcome::Succeed);
  for (const int score : {5, 7, 9}) {
    Conditions::Set(Step::ReportScore, score == 7 ? Outcome::Fail : Outcome::Succeed);
    Social().ReportScore(score);
    Run(1);
  }
  EXPECT_EQ(Logged("Leaderboard score could not be reported: 7"), 1);
  const auto& scores = Record().scores.at(Social().settings->leaderboardIDAndroid);
  ASSERT_EQ(scores.size(), 1u) << "the first score only signs in, and the second fails";
  EXPECT_EQ(scores.at(0).value, 9);
  Press("Leaderboard");
  EXPECT_TRUE(Sees("You"));
}

TEST_F(SocialTest, AScoreThatCannotEvenBeSentIsOnlyLogged) {
  // A device that is neither Android nor iPhone has no leaderboard id, so the score cannot go out
  // at all. The call must log that and return.
  settings.platform = RuntimePlatform::Other;
  Relaunch();
  Social().ReportScore(5);
  EXPECT_EQ(Logged("SocialManager: A score needs a leaderboard id."), 1);
}

TEST_F(SocialTest, WithoutTheServiceNothingIsReportedAndTheButtonsOfferItsApp) {
  Conditions::SetGamesServiceSupported(false);
  Launch();
  EXPECT_EQ(ReachKills(500), 0);
  Social().ReportScore(5);
  Run(1);
  EXPECT_FALSE(Prefs::Has("SOCIAL_LOGIN"));
  EXPECT_TRUE(Record().scores.empty());
  EXPECT_TRUE(Record().earned.empty());
  Press("Achievements");
  Press("Install");
  EXPECT_THAT(HeadlessHost::Current().openedLinks,
              testing::ElementsAre(testing::StartsWith("market://details?id=")));
}

TEST_F(SocialTest, TheStoreLinksFollowTheDeviceAndTheTarget) {
  struct Case {
    RuntimePlatform platform;
    TargetPlatform target;
    const char* rated;
    const char* shared;
  };
  // The third row is the odd one: on Android with an iOS target, rating falls back to the Amazon
  // page while sharing has no link, and then the message is empty, text included.
  const Case cases[] = {
      {RuntimePlatform::Android, TargetPlatform::GooglePlay, "android", "android"},
      {RuntimePlatform::Android, TargetPlatform::AMAZON, "amazon", "amazon"},
      {RuntimePlatform::Android, TargetPlatform::IOS, "amazon", nullptr},
      {RuntimePlatform::IPhone, TargetPlatform::AMAZON, "ios", "ios"},
  };
  const auto link = [](const std::string& store) { return "https://example.com/" + store + "/korvel-hunt"; };
  for (const Case& c : cases) {
    settings.platform = c.platform;
    Relaunch();
    // Has to follow Relaunch(), which brings back the game's own settings.
    SetTarget(c.target);
    EXPECT_EQ(Social().settings->GetRateUsURL(), link(c.rated));
    // Clears what earlier cases logged, so an old message cannot satisfy this check.
    log.clear();
    Press("Share");
    const std::string message = c.shared ? Social().settings->shareText + "\n" + link(c.shared) : "";
    EXPECT_THAT(log, testing::Contains("Share Message: " + message));
  }
}

TEST_F(SocialTest, AScreenshotIsSharedOnlyWhenItWasWritten) {
  Launch();
  const auto file = Application::CacheFolder() / "sharedimg.png";
  // Puts a folder that is not empty where the picture should go, so writing the file fails.
  std::filesystem::create_directories(file / "in the way");
  Press("Share");
  EXPECT_EQ(Logged("The screenshot could not be written"), 1);
  EXPECT_FALSE(Sees("Saved as"));

  std::filesystem::remove_all(file);
  Press("Share");
  EXPECT_TRUE(Sees("Saved as " + file.string()));
  // These bytes open a PNG file, so the saved file is checked for a real picture and not just for
  // being there.
  EXPECT_THAT(Files::Read(file).value_or(""), testing::StartsWith("\x89PNG"));
}

TEST_F(SocialTest, AnalyticsEventsReachTheFileUnchanged) {
  Launch();
  const auto analytics = GAManager::Instance();
  analytics->CustomDesignEvent("Stalk", 2.5f);
  analytics->NewProgressionEvent(ProgressionStatus::Fail, "a", "b", "c");
  analytics->NewResourceEvent(ResourceFlow::Sink, "Coins", 500, "Weapon", "Bow");
  // The full text is compared, so the names, the order of the fields and the number format all
  // count; the whole amount 500 is written as 500.0.
  EXPECT_EQ(AnalyticsEvents("design").back().dump(), R"({"id":"Stalk","value":2.5})");
  EXPECT_EQ(AnalyticsEvents("progression").back().dump(),
            R"({"status":"fail","first":"a","second":"b","third":"c"})");
  EXPECT_EQ(AnalyticsEvents("resource").back().dump(),
            R"({"flow":"sink","currency":"Coins","amount":500.0,"itemType":"Weapon","itemId":"Bow"})");
}

TEST_F(SocialTest, TheFirstLoadingScreenAsksTwiceForAnAppOpenAdButThePlayerSeesOne) {
  Launch();
  Run(2);
  // Two requests are logged, yet the game goes to the background once, so one ad was really shown.
  EXPECT_EQ(Logged("showing AppOpen Ad!"), 2);
  EXPECT_EQ(Logged("App state is: Background"), 1);
  EXPECT_EQ(Prefs::GetInt("idleTime_SHOWCOUNTER"), 1);

  // Once a level has been seen, loading screens end with the main menu's placement, except over the level
  // list.
  KorvelRemoteAds::AdNetworks::Instance()->dynamicAd.mainMenu.enabled = true;
  EnterLevel(0);
  EXPECT_EQ(Prefs::GetInt("main_menu_SHOWCOUNTER"), 1);
  Screens().UpdateUI(UIState::LEVEL_SELECTION);
  // Ends a loading screen by hand while the level list is open. The main menu's counter must stay
  // at 1, while the idleTime one has gone from 1 to 3 since the start.
  UIManager::OnLoadingScreenFinished->Raise();
  EXPECT_EQ(Prefs::GetInt("main_menu_SHOWCOUNTER"), 1);
  EXPECT_EQ(Prefs::GetInt("idleTime_SHOWCOUNTER"), 3);
  EXPECT_EQ(Logged("showing AppOpen Ad!"), 2);
}

}  // namespace
