// Starting the networks, their unit ids, banners, app-open ads, removed ads and the example scene.
#include "content/services/Services.h"
#include "game/KorvelRemoteAds/Scripts/AppLovin/AppLovinHandler.h"
#include "platform/prefs/Prefs.h"
#include "platform/time/Time.h"
#include "tests/game/ads/AdsTest.h"
#include "tests/support/Analytics.h"

namespace {

using NetworksTest = AdsTest;

TEST_F(NetworksTest, TheFirstAdsAreRequestedAsFarAsTheSwitchesAllow) {
  // Expected formats stand in the order of the loop below, each followed by a space. Plain
  // interstitials and native ads are absent from them because they wait for their first use. In
  // the last case the switches themselves are turned off, so show_all_ads has no effect.
  const std::pair<std::string, std::string> cases[] = {
      {"{}", "app-open banner rectangle static rewarded "},
      {R"({"show_all_ads": false})", "rewarded "},
      {R"({"show_app_open": false, "show_rectangle": false})", "banner static rewarded "},
      {R"({"show_all_ads": false, "enable_remote_switches": false})",
       "app-open banner rectangle static rewarded "},
  };
  for (const auto& [json, expected] : cases) {
    Launch(json);
    std::string requested;
    for (const std::string format :
         {"app-open", "banner", "rectangle", "interstitial", "static", "rewarded", "native"}) {
      const int count = Requests("admob-google-" + format);
      if (count > 0) requested += format + " ";
      // MAX is asked as often as AdMob for each format except the static interstitial, which it
      // does not have.
      EXPECT_EQ(Requests("max-google-" + format), format == "static" ? 0 : count) << format;
    }
    EXPECT_EQ(requested, expected) << json;
  }
}

TEST_F(NetworksTest, AFailedMaxStartStillStartsAdmobAndIsRetriedTwiceASecondAtMost) {
  // Set before the framework is built, so that the very first start fails.
  Conditions::Set(Step::MaxInitialize, Outcome::Fail);
  Create();
  Run(kSettleSeconds);
  EXPECT_FALSE(Ads().applovinHandler->IsInitialized());
  EXPECT_TRUE(Ads().admobHandler->IsRewardedAvailable());

  log.clear();
  // With game time stopped, sixty calls on consecutive frames must lead to just one more start
  // attempt, not sixty.
  Time::SetScale(0);
  for (int i = 0; i < 60; ++i, Frames()) EXPECT_FALSE(Ads().applovinHandler->ShowRewarded());
  EXPECT_EQ(Logged("SDK initialization status => False"), 1);

  Conditions::Set(Step::MaxInitialize, Outcome::Succeed);
  Time::SetScale(1);
  // More than the half second between attempts, so a new start is allowed. The rewarded ad then
  // gets a second of its own to load.
  Run(0.6f);
  Ads().applovinHandler->RequestNewRewarded();
  Run(1);
  EXPECT_TRUE(Ads().applovinHandler->IsRewardedAvailable());
}

TEST_F(NetworksTest, UnitIdsFollowTheDeviceAndTheTestSwitch) {
  // The platform is set before the launch, as the framework picks its unit ids while starting.
  settings.platform = RuntimePlatform::IPhone;
  Launch();
  EXPECT_EQ(Requests("max-apple-rewarded") + Requests("admob-apple-rewarded"), 2);

  Restart();
  // Test ads concern AdMob alone: its own rewarded unit is no longer asked for, while MAX keeps
  // using its own.
  Create([](SceneObject& root) { root.GetInChildren<AdNetworks>()->enableTestAds = true; });
  Run(kSettleSeconds);
  EXPECT_EQ(Requests("test-banner"), 2);
  EXPECT_EQ(Requests("test-interstitial"), 1);
  EXPECT_EQ(Requests("admob-apple-rewarded"), 0);
  EXPECT_EQ(Requests("max-apple-rewarded"), 1);
}

TEST_F(NetworksTest, MaxFullScreenAdsTellTheLogHowTheyLoadShowAndClose) {
  // No app-open ad comes up behind a closed one.
  Launch(R"({"show_app_open": false})");
  // The separate ad objects belong to the concrete handler, not to the common network interface.
  auto& max = dynamic_cast<AppLovinHandler&>(*Ads().applovinHandler);
  log.clear();
  // The interstitial waits for its first use; the rewarded video came in with the start.
  EXPECT_FALSE(max.interstitialAd->ShowInterstitialAd());
  max.interstitialAd->RequestNewAd();
  Run(1);
  EXPECT_TRUE(max.interstitialAd->ShowInterstitialAd());
  Run(0.5f);
  EXPECT_EQ(Dismiss(), "AppLovin MAX Interstitial");
  // By now the interstitial's successor is in, and the rewarded video was loaded at the start. So
  // the video still shows, and the failure strikes the load that follows its closing.
  Conditions::Set(Step::MaxLoad, Outcome::Fail);
  EXPECT_TRUE(max.rewardedAd->ShowRewardedAd());
  Run(0.5f);
  // Closed before the reward is earned.
  EXPECT_EQ(Dismiss(), "AppLovin MAX Rewarded");
  EXPECT_FALSE(max.rewardedAd->ShowRewardedAd());

  std::vector<std::string> said;
  for (const auto& line : log) {
    // Only the first line of a message is kept, because a failed load adds its reason on a second
    // line. That reason is checked separately at the end.
    if (line.find("APPLOVIN: ") != std::string::npos) said.push_back(line.substr(0, line.find('\n')));
  }
  // The match is exact in order and number, so an additional or repeated message fails the test
  // too.
  EXPECT_THAT(said, ElementsAre("(AdNetworks) APPLOVIN: interstitial is not ready yet.",
                                "(AdNetworks) APPLOVIN: Interstitial ad is ((( ready ))) for you to show.",
                                "(AdNetworks) APPLOVIN: interstitial is ready and showing.",
                                "(AdNetworks) APPLOVIN: Interstitial is being shown from Local test ads.",
                                "(AdNetworks) APPLOVIN: Interstitial ad closed.",
                                "(AdNetworks) APPLOVIN: Interstitial ad is ((( ready ))) for you to show.",
                                "APPLOVIN: rewarded is ready and showing.",
                                "(AdNetworks) APPLOVIN: Rewarded ad revenue paid event.",
                                "(AdNetworks) APPLOVIN: Rewarded ad closed.",
                                "(AdNetworks) APPLOVIN: Rewarded ad is ((( NOT ready ))) for you to show.",
                                "APPLOVIN: rewarded is not ready yet."));
  EXPECT_EQ(Logged("Rewarded ad is ((( NOT ready ))) for you to show.\n No ad to serve."), 1);
}

TEST_F(NetworksTest, AnEmptyUnitIdIsAnErrorAndLoadsNothing) {
  // Clears the id sets of both networks at once.
  changeSettings = [](AdSettings& ids) { ids.admobGoogle = ids.applovinGoogle = {}; };
  Launch();
  // Five from AdMob (app-open, banner, rectangle, static, rewarded) and four from MAX, which has
  // no static slot.
  EXPECT_EQ(Logged("ID is missing!"), 9);
  EXPECT_EQ(Logged("ADMOB Banner: BannerRect ID is missing!"), 1);
  // An empty name also covers a bare "sample-" prefix, so a request made with a missing id would
  // be found either way.
  EXPECT_EQ(Requests(""), 0);
}

TEST_F(NetworksTest, AnAmazonBuildReadsItsOwnValuesAndNeverShowsAnAppOpenAd) {
  changeSettings = [](AdSettings& ads) { ads.targetPlatform = TargetPlatform::AMAZON; };
  for (const bool remote : {true, false}) {
    // Doubled braces are literal ones for the formatter. The plain show_all_ads is not an Amazon
    // value, so it must not stop the banners from loading.
    Launch(fmt::format(R"({{"enable_remote_switches_amazon": {}, "show_all_ads": false,
                            "banner_order_amazon": "applovin"}})",
                       remote));
    // MAX has units for Amazon, while AdMob goes on using its Google ones.
    EXPECT_EQ(Requests("max-amazon-banner") + Requests("admob-google-banner"), 2);
    Ads().ShowBannerSimpleAd(true);
    // The Amazon order puts AppLovin first, but with remote switches off it is ignored and AdMob
    // leads as by default.
    EXPECT_THAT(Banners(), ElementsAre(remote ? "AppLovin MAX Banner" : "AdMob Banner"));
    // Asked twice, both directly and by coming back, so a first request that merely loads an ad
    // cannot hide a later showing.
    for (int i = 0; i < 2; ++i) {
      Ads().ShowAppOpenAd();
      LeaveAndComeBack();
      EXPECT_EQ(Dismiss(), "");
    }
    EXPECT_FALSE(Ads().applovinHandler->ShowAppOpenAd());
  }
}

TEST_F(NetworksTest, ABannerLoadsHiddenAndTheFirstLoadedNetworkShowsAlone) {
  Conditions::Set(Step::AdmobLoad, Outcome::Fail);
  Create();
  Run(kSettleSeconds);
  // MAX has its banner loaded by now, yet nothing may appear before a show is asked for.
  EXPECT_THAT(Banners(), IsEmpty());

  Conditions::Set(Step::AdmobLoad, Outcome::Succeed);
  Ads().ShowBannerSimpleAd(true);
  // The second call comes while AdMob is still loading and must not ask again. Together with the
  // failed load at the start that makes the two requests counted below.
  Ads().ShowBannerSimpleAd(true);
  Run(1);
  // AdMob's banner has loaded meanwhile but does not push out the one that is showing; the next
  // show call makes the change.
  EXPECT_THAT(Banners(), ElementsAre("AppLovin MAX Banner"));
  EXPECT_EQ(Requests("admob-google-banner"), 2);

  Ads().ShowBannerSimpleAd(true);
  EXPECT_THAT(Banners(), ElementsAre("AdMob Banner"));
  Ads().ShowBannerSimpleAd(false);
  Ads().ShowBannerRectAd(true);
  // AdMob's rectangle failed at the start, so the rectangle comes from MAX.
  EXPECT_THAT(Banners(), ElementsAre("AppLovin MAX Medium rectangle"));
  // Banners live on canvases of their own, so destroying the framework has to take them down as
  // well.
  Ads().Object().Destroy();
  Frames();
  EXPECT_THAT(Banners(), IsEmpty());
}

TEST_F(NetworksTest, AnEmptyOrderShowsNothingAndARepeatedNetworkStillShows) {
  // Three odd orders: an empty one, one that names a network twice, and one that names no known
  // network. The rectangle must come up once, and the other two not at all.
  Launch(R"({"banner_order": "", "rectangle_order": "admob,admob", "app_open_order": "nobody"})");
  Ads().ShowBannerSimpleAd(true);
  Ads().ShowBannerRectAd(true);
  Ads().ShowAppOpenAd();
  EXPECT_THAT(Banners(), ElementsAre("AdMob Medium rectangle"));
  EXPECT_EQ(OnScreen(), "");
}

TEST_F(NetworksTest, AfterAVisitAnAdmobBannerIsReplacedAtTheNextShow) {
  Launch(R"({"banner_order": "admob", "show_app_open": false})");
  Ads().ShowBannerSimpleAd(true);
  Press("Visit test ad");
  // Visiting opens a landing page as a full-screen card; closing it is the return to the game.
  EXPECT_EQ(Dismiss(), "AdMob Landing page");
  // The visited banner is dropped by this call and a new one is requested, so a second later there
  // is still nothing on screen. The call after that shows the replacement.
  Ads().ShowBannerSimpleAd(true);
  Run(1);
  EXPECT_THAT(Banners(), IsEmpty());
  Ads().ShowBannerSimpleAd(true);
  EXPECT_THAT(Banners(), ElementsAre("AdMob Banner"));
}

TEST_F(NetworksTest, OnlyAdmobHasANativeOverlay) {
  Launch();
  AdNetwork& admob = *Ads().admobHandler;
  // The load ends with neither an ad nor an error, which must be logged and not taken for success.
  Conditions::Set(Step::AdmobLoad, Outcome::Abandon);
  admob.ShowNative();
  Run(1);
  EXPECT_EQ(Logged("fired with null ad and null error."), 1);
  Conditions::Set(Step::AdmobLoad, Outcome::Succeed);
  // The first call finds nothing loaded and requests the overlay; the call a second later has one
  // to show.
  admob.ShowNative();
  Run(1);
  admob.ShowNative();
  EXPECT_THAT(Banners(), ElementsAre("AdMob Native"));
  admob.HideNative();
  Ads().applovinHandler->ShowNative();
  EXPECT_FALSE(Ads().applovinHandler->IsNativeAvailable());
  EXPECT_EQ(Logged("native ads are not supported"), 2);
  EXPECT_THAT(Banners(), IsEmpty());
}

// Each case pairs the method that brings the ad with the seconds that must pass after closing it.
TEST_F(NetworksTest, AfterAFullScreenAdComingBackBringsNoAppOpenAdUntilTheCooldownIsOver) {
  const std::pair<void (AdNetworks::*)(), float> cases[] = {{&AdNetworks::ShowAppOpenAd, 30},
                                                            {&AdNetworks::ShowInterstitialAdPause, 30},
                                                            {&AdNetworks::ShowRewardedAd, 50}};
  for (const auto& [show, cooldown] : cases) {
    Launch();
    (Ads().*show)();
    // Longer than each cooldown. If the time counted from the showing instead of the closing, it
    // would be over before the ad is gone.
    Run(60);
    EXPECT_NE(Dismiss(), "");
    // Dismiss has used half a second, so for a cooldown of 30 the first return comes after about
    // 28.5 seconds and the second after about 30.6.
    Run(cooldown - 2);
    LeaveAndComeBack();
    EXPECT_EQ(OnScreen(), "");
    Run(2);
    // The end of the cooldown brings no ad by itself; it takes another return to the game.
    EXPECT_EQ(OnScreen(), "");
    LeaveAndComeBack();
    EXPECT_EQ(OnScreen(), "AppLovin MAX App open");
  }
}

TEST_F(NetworksTest, RemovedAdsStayRemovedButVideosStillPay) {
  Launch();
  Ads().ShowBannerSimpleAd(true);
  Ads().StartGameplayBreakTimeCounting();
  Ads().RemoveAdPurchased();
  EXPECT_EQ(Prefs::GetInt("REMOVE_ADS"), 1);
  // The second round follows a new launch, so the removal must come from the saved preference and
  // not from memory.
  for (int run = 0; run < 2; ++run) {
    Ads().ShowBannerRectAd(true);
    Ads().ShowInterstitialAdMainmenu();
    Ads().StartIdleTimeCounting();
    LeaveAndComeBack();
    // Long enough for the idle timer and the break timer to have come to their ads.
    Run(70);
    EXPECT_THAT(Banners(), IsEmpty());
    EXPECT_EQ(OnScreen(), "");
    Ads().ShowRewardedAd();
    Run(4);
    // The count starts at zero with each launch, so it is 1 in both rounds.
    EXPECT_EQ(rewards, 1);
    Launch();
  }
  // These are the requests of the last launch: with ads removed, the formats are not even loaded.
  EXPECT_EQ(Requests("admob-google-banner") + Requests("max-google-app-open"), 0);
}

TEST_F(NetworksTest, EachOfMaxsImpressionsIsReportedOnceAndNoneOfAdmobs) {
  // Banners and rectangles are off so that MAX's own ones add no impressions to the count.
  Launch(R"({"show_banner": false, "show_rectangle": false})");
  Ads().ShowInterstitialAdPause();
  EXPECT_EQ(Dismiss(), "AdMob Interstitial");
  Ads().ShowRewardedAd();
  Run(4);
  const auto events = AnalyticsEvents("ad_impression");
  // The AdMob interstitial shown first leaves no event; the one found belongs to the MAX video.
  ASSERT_EQ(events.size(), 1);
  EXPECT_EQ(
      events[0].dump(),
      R"({"ad_platform":"AppLovin","ad_source":"Local test ads","ad_unit_name":"sample-max-google-rewarded",)"
      R"("ad_format":"REWARDED","value":0.012,"currency":"USD"})");
}

TEST_F(NetworksTest, EveryButtonOfTheExampleSceneDoesItsJob) {
  content::RegisterAdsExample();
  Scenes::Load("AdsExample");
  Run(kSettleSeconds);

  // An empty text in shown marks the button that opens the consent form instead of an ad.
  struct Case {
    const char* button;
    const char* shown;
    /// The placement that the button asks, by the name of its counter.
    const char* placement = nullptr;
  };
  const Case cases[] = {
      {"App open", "AppLovin MAX App open"},
      {"Rewarded", "AppLovin MAX Rewarded"},
      {"Main menu", "AdMob Interstitial", "main_menu"},
      {"Level selection", "AdMob Interstitial", "level_selection"},
      {"Pause", "AdMob Interstitial", "pause"},
      {"Level end", "AdMob Interstitial", "level_end"},
      {"On demand", "AdMob Interstitial", "on_demand"},
      {"Consent", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Press(c.button);
    Run(0.5f);
    EXPECT_EQ(OnScreen(), c.shown);
    if (c.placement) {
      // A count of 1 shows that the press reached its own placement, as the interstitial buttons
      // all bring the same kind of ad.
      EXPECT_EQ(Prefs::GetInt(std::string(c.placement) + "_SHOWCOUNTER"), 1);
    }
    // Compares the text, not the pointer, so it is true for the consent button alone.
    EXPECT_EQ(Sees("Privacy choices"), c.shown == std::string_view());
    Press("Close");
    Run(0.5f);
    EXPECT_EQ(OnScreen(), "");
  }

  // The presses build on each other: each count is what remains showing after all the buttons so
  // far.
  const std::pair<const char*, size_t> bannersAfter[] = {{"Show banner", 1}, {"Show rectangle", 2},
                                                         {"Show native", 2}, {"Hide native", 2},
                                                         {"Hide banner", 1}, {"Hide rectangle", 0}};
  for (const auto& [button, count] : bannersAfter) {
    Press(button);
    EXPECT_EQ(Banners().size(), count) << button;
  }

  // Each timer is seen by the ad that it brings, after its countdown.
  const auto idle = [] { return Ads().IsIdleTimeAdTriggered(); };
  const auto gameplayBreak = [] { return Ads().IsGameplayBreakAdTriggered(); };
  const auto closeItsAd = [this] {
    // Covers the countdown between the timer's end and the ad itself.
    Run(4);
    EXPECT_EQ(Dismiss(), "AdMob Interstitial");
  };
  Press("Start idle");
  EXPECT_TRUE(RunUntil(idle, 21));
  closeItsAd();
  Press("Start break");
  // The idle timer would have ended after about 20 seconds, so its silence here shows that the
  // break timer has taken its place.
  EXPECT_FALSE(RunUntil([&] { return idle() || gameplayBreak(); }, 59.5f));
  EXPECT_TRUE(RunUntil(gameplayBreak, 1));
  closeItsAd();
  Press("Stop break");
  // Stopping the break hands over to the idle timer without another press.
  EXPECT_TRUE(RunUntil(idle, 21));
  EXPECT_FALSE(gameplayBreak());
}

}  // namespace
