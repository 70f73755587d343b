// Placements, their counters and waterfalls, the two timers and the small triggers.
#include <limits>

#include "content/services/AdFramework.h"
#include "game/KorvelRemoteAds/Scripts/Utilities/AdCall.h"
#include "game/KorvelRemoteAds/Scripts/Utilities/ShowInerstitial.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "tests/game/ads/AdsTest.h"

namespace {

class PlacementTest : public AdsTest {
 protected:
  // The fields go in as raw JSON, so the caller writes their quotes. "levelEnd" with "skipLevel":
  // 2 becomes {"placements": {"levelEnd": {"skipLevel": 2}}}.
  void LaunchWith(const std::string& placement, const std::string& fields) {
    Launch(R"({"placements": {")" + placement + "\": {" + fields + "}}}");
  }

  /// One letter for each level end: 'x' where an ad came.
  std::string LevelEnds(int count) {
    std::string pattern;
    for (int i = 0; i < count; ++i) {
      Ads().ShowInterstitialAdLevelEnd();
      // Dismiss also gives the slots half a second to load, so what one turn asked for can be
      // ready for the next.
      pattern += Dismiss().empty() ? '.' : 'x';
    }
    return pattern;
  }

  struct Timers {
    bool idle = false;
    bool gameplayBreak = false;
  };
  /// Runs this long, and says which timers have come to their ad meanwhile.
  Timers RunNotingTimers(float seconds) {
    Timers ended;
    // Counting whole frames avoids summing up fractions: 1.5 seconds are 48 frames of 1/32 second.
    for (long frame = std::lround(seconds / frameSeconds); frame > 0; --frame) {
      Frames();
      // Collected at each frame because the flag falls again once the ad is over; a look at the
      // end could miss it.
      ended.idle |= Ads().IsIdleTimeAdTriggered();
      ended.gameplayBreak |= Ads().IsGameplayBreakAdTriggered();
    }
    return ended;
  }

  /// Which slot has shown since the log was last cleared.
  std::string SlotShown() {
    if (Logged("InterstitialStatic_Admob showing")) return "static";
    if (Logged("Interstitial_Admob showing")) return "admob";
    return Logged("interstitial is ready and showing") ? "applovin" : "";
  }
};

TEST_F(PlacementTest, TheWaterfallShowsTheFirstLoadedSlotAndAsksThoseBeforeIt) {
  // Only the static slot is loaded at the start, so it takes the first turn wherever it stands.
  const std::pair<std::string, std::string> secondTurns[] = {
      {"static,admob,applovin", "static"}, {"admob,applovin", "admob"}, {"x, APPLOVIN ,admob", "applovin"},
      {"admob,static", "admob"},           {"STATIC,admob", "admob"},   {"nobody", "static"},
  };
  // The static slot steps in even where the order leaves it out. Unknown names are skipped, and
  // APPLOVIN is found despite its capitals and spaces. STATIC in capitals does not count as the
  // static slot, so AdMob takes that second turn.
  for (const auto& [order, second] : secondTurns) {
    SCOPED_TRACE(order);
    LaunchWith("levelEnd", R"("networkSequence": ")" + order + "\"");
    for (const std::string& expected : {std::string("static"), second}) {
      log.clear();
      EXPECT_EQ(LevelEnds(1), "x");
      EXPECT_EQ(SlotShown(), expected);
    }
    if (second == "static") {
      // With the static slot loaded, the search ends there and the slots behind it are not asked
      // for.
      EXPECT_EQ(Requests("admob-google-interstitial") + Requests("max-google-interstitial"), 0);
    }
  }
}

TEST_F(PlacementTest, WithNothingLoadedNothingShowsAndEverySlotIsAsked) {
  Launch();
  // Throws away what the start has loaded. The first turn then finds nothing but asks the slots,
  // and the second has an ad.
  Conditions::ExpireAds();
  EXPECT_EQ(LevelEnds(2), ".x");
  EXPECT_EQ(Requests("admob-google-interstitial"), 1);
  EXPECT_EQ(Requests("max-google-interstitial"), 1);
}

TEST_F(PlacementTest, TheCounterSpacesAdsOut) {
  // The pattern is six level ends, counted from 1. A skipLevel of 2 gives ads at 2, 4 and 6, and
  // -3 works like 3. Zero gives none. The huge start level is the largest unsigned 64-bit number:
  // wrapped to -1 it would let ads through at once. In the last case values of the wrong type are
  // passed over, so a 0 for enabled does not switch the placement off.
  const std::pair<std::string, std::string> cases[] = {
      {R"("skipLevel": 1)", "xxxxxx"},
      {R"("skipLevel": 0)", "......"},
      {R"("skipLevel": 2)", ".x.x.x"},
      {R"("skipLevel": -3)", "..x..x"},
      {R"("levelToStartFrom": 3)", "..xxxx"},
      {R"("skipLevel": -1e300, "levelToStartFrom": -99999999999)", "......"},
      {R"("levelToStartFrom": 18446744073709551615)", "......"},
      {R"("enabled": 0, "skipLevel": "2", "networkSequence": null)", "xxxxxx"},
  };
  for (const auto& [fields, pattern] : cases) {
    // The counter is saved and outlives a launch, so each case has to begin without it.
    Prefs::Delete("level_end_SHOWCOUNTER");
    LaunchWith("levelEnd", fields);
    EXPECT_EQ(LevelEnds(6), pattern) << fields;
  }
}

TEST_F(PlacementTest, TheCounterGoesOnAfterARestartAndStopsAtTheLargestNumber) {
  LaunchWith("levelEnd", R"("skipLevel": 3)");
  EXPECT_EQ(LevelEnds(2), "..");
  LaunchWith("levelEnd", R"("skipLevel": 3)");
  // The count stood at 2 before the restart, so this run starts with 3, which brings the ad, and
  // ends with 4.
  EXPECT_EQ(LevelEnds(2), "x.");
  EXPECT_EQ(Prefs::GetInt("level_end_SHOWCOUNTER"), 4);

  // One more step would overflow and turn negative; the counter has to stay put and keep bringing
  // ads.
  Prefs::SetInt("level_end_SHOWCOUNTER", std::numeric_limits<int>::max());
  Launch();
  EXPECT_EQ(LevelEnds(2), "xx");
}

TEST_F(PlacementTest, AClosedGateDoesNotMoveTheCounter) {
  // No frame has run, so the framework has not started yet. This is the first of three closed
  // gates, before a disabled placement and ads switched off altogether.
  Create();
  EXPECT_EQ(LevelEnds(1), ".");
  LaunchWith("levelEnd", R"("enabled": false)");
  EXPECT_EQ(LevelEnds(1), ".");
  Launch(R"({"show_all_ads": false})");
  EXPECT_EQ(LevelEnds(1), ".");
  // The counter must not exist at all, which is stricter than being zero.
  EXPECT_FALSE(Prefs::Has("level_end_SHOWCOUNTER"));
}

TEST_F(PlacementTest, TheShippedPlacementsAreKindEvenWhenTheRemoteOnesAreUnreadable) {
  for (const std::string value : {"null", R"("")", R"("{oops")", "[]", R"({"levelEnd": 5})"}) {
    SCOPED_TRACE(value);
    Prefs::Delete("level_end_SHOWCOUNTER");
    Restart();
    Serve(R"({"placements": )" + value + "}");
    // Without the "{}" that Create passes, the framework keeps the placements it ships with.
    Build("Ads", [](SceneObject& root) { content::AddAdFramework(root); });
    Run(kSettleSeconds);
    // True for the empty text, the broken object and the list. Null counts as not given, and an
    // object with one unusable entry is still readable.
    EXPECT_EQ(Logged("The placement settings cannot be read"), value != "null" && value[0] != '{');
    // First ad at the fourth level end, then at each second one.
    EXPECT_EQ(LevelEnds(7), "...x.x.");
    EXPECT_EQ(Ads().dynamicAd.idleTime.GetTime(), 120);
    EXPECT_FALSE(Ads().dynamicAd.mainMenu.GetEnabled());
  }
}

TEST_F(PlacementTest, TheIdleAdComesAfterUntouchedGameTimeAndACountdownAndThenStartsOver) {
  Launch();
  Ads().StartIdleTimeCounting();
  Run(15);
  // A key press after 15 seconds sets the idle time back to zero, so the 20 seconds count from its
  // release.
  Input::PostKey(Key::W, true);
  Frames(2);
  Input::PostKey(Key::W, false);
  Time::SetScale(0);
  // Stopped game time must not count; otherwise these 30 seconds would bring the ad.
  Run(30);
  Time::SetScale(1);
  Run(19.5f);
  EXPECT_FALSE(Ads().IsIdleTimeAdTriggered());

  Run(1);
  EXPECT_TRUE(Ads().IsIdleTimeAdTriggered());
  // The countdown's canvas is lifted above the others while it runs and must drop back afterwards.
  EXPECT_EQ(Ads().adLoadingCanvas->sortingOrder, 999);
  for (const char* number : {"2", "1", "0"}) {
    EXPECT_TRUE(Sees(number)) << number;
    EXPECT_EQ(OnScreen(), "");
    Run(1);
  }
  EXPECT_EQ(Dismiss(), "AdMob Interstitial");
  EXPECT_FALSE(Sees("Ad break in"));
  EXPECT_LT(Ads().adLoadingCanvas->sortingOrder, 999);
  EXPECT_FALSE(Ads().IsIdleTimeAdTriggered());
  EXPECT_EQ(Prefs::GetInt("idleTime_SHOWCOUNTER"), 2);
  // With the half second in Dismiss this makes 19.5 seconds, just under the limit; the next two
  // seconds go past it.
  EXPECT_FALSE(RunNotingTimers(19).idle);
  EXPECT_TRUE(RunUntil([] { return Ads().IsIdleTimeAdTriggered(); }, 2)) << "the idle timer starts over";
}

TEST_F(PlacementTest, TheBreakTimerReplacesTheIdleTimerKeepsItselfGoingAndHandsBack) {
  // The slot asked for before the countdown has loaded by its end.
  LaunchWith("gameplayBreak", R"("networkSequence": "applovin")");
  Ads().StartIdleTimeCounting();
  Ads().StartGameplayBreakTimeCounting();
  // A repeated start must neither run a second timer nor disturb the first.
  Ads().StartGameplayBreakTimeCounting();
  for (int round = 0; round < 2; ++round) {
    // The break ends at about 60 seconds and its countdown takes about three more. After 62 the
    // screen is still free, and 1.5 later the ad is up. The second round is not started by hand.
    const Timers ended = RunNotingTimers(62);
    EXPECT_EQ(OnScreen(), "");
    const Timers more = RunNotingTimers(1.5f);
    EXPECT_TRUE(ended.gameplayBreak || more.gameplayBreak);
    EXPECT_FALSE(ended.idle || more.idle);
    EXPECT_EQ(Dismiss(), "AppLovin MAX Interstitial");
  }

  Ads().StopGameplayBreakTimeAdCounting();
  // Enough for a break that was still running to end, so its absence shows that the stop took
  // hold.
  const Timers ended = RunNotingTimers(70);
  EXPECT_FALSE(ended.gameplayBreak);
  EXPECT_TRUE(ended.idle);
  EXPECT_NE(Dismiss(), "");
  EXPECT_EQ(Dismiss(), "") << "nothing came after the idle ad";
}

TEST_F(PlacementTest, AnAdOfANamedPlacementStartsNoTimer) {
  Launch();
  EXPECT_EQ(LevelEnds(1), "x");
  // Stopping a break that was never started must not set the idle timer going.
  Ads().StopGameplayBreakTimeAdCounting();
  // Both timers would have come to their ads by now.
  const Timers ended = RunNotingTimers(65);
  EXPECT_FALSE(ended.idle);
  EXPECT_FALSE(ended.gameplayBreak);
  EXPECT_EQ(OnScreen(), "");
}

// Eight clicks in two launches, shared by two buttons. Ads come at the fourth, sixth and eighth
// click overall; the fourth is the first of the second launch, so the count is saved and belongs
// to neither button.
TEST_F(PlacementTest, ClickCountersShareOneSavedCount) {
  std::string pattern;
  for (const int clicks : {3, 5}) {
    Launch();
    AdCall* buttons[2];
    for (AdCall*& button : buttons) {
      button = &SceneObject::Create("Button").Add<AdCall>();
      button->remainder = 2;
    }
    // Lets the new buttons start up before they are clicked.
    Frames();
    for (int i = 0; i < clicks; ++i) {
      buttons[i % 2]->OnClick();
      pattern += Dismiss().empty() ? '.' : 'x';
    }
  }
  EXPECT_EQ(pattern, "...x.x.x");
}

TEST_F(PlacementTest, AScreenAsksForItsPlacementWheneverItComesUp) {
  Launch();
  SceneObject& canvas = Build("Canvas", [](SceneObject& root) {
    auto& trigger = root.AddChild("Pause").Add<ShowInerstitial>();
    trigger.screenType = ShowInerstitial::ScreenType::PAUSE;
    trigger.isAlernate = true;
  });
  EXPECT_NE(Dismiss(), "");
  // Switching the parent off and on counts as the screen coming up again, though the trigger sits
  // on a child.
  canvas.SetActive(false);
  canvas.SetActive(true);
  EXPECT_NE(Dismiss(), "");
  EXPECT_EQ(Prefs::GetInt("pause_SHOWCOUNTER"), 2);
  // A second saved count, kept under a key made of the ad's kind, the screen and its parent, moves
  // along with the placement's own.
  EXPECT_EQ(Prefs::GetInt("Interstitial, Pause, Parent, Canvas"), 2);
}

}  // namespace
