// Settling the remote values, and the two overlays that hang on the start event.
#include "backends/headless/HeadlessHost.h"
#include "game/KorvelRemoteAds/Scripts/CustomPopups/InternetHandler.h"
#include "game/KorvelRemoteAds/Scripts/Utilities/InternetChecker.h"
#include "platform/core/Backend.h"
#include "platform/services/RemoteConfig.h"
#include "platform/time/Time.h"
#include "tests/game/ads/AdsTest.h"

namespace {

using StartTest = AdsTest;
using Manner = LoopbackServer::Manner;

TEST_F(StartTest, TheStartEventComesExactlyOnceHoweverTheFetchEnds) {
  struct Case {
    const char* name;
    Step step;
    Outcome outcome;
    float delay;
    // Seconds of Time::Real() at which the start event is due, checked to within 0.4.
    float startsAt;
    /// An earlier run left "earlier" activated, and the server now says "fresh".
    const char* value;
    const char* logged;
  };
  // A fetch that ends within ten seconds decides the start itself. Otherwise the timeout starts
  // the game at 10, and an answer at 12 comes too late to matter. Failed and unfinished fetches
  // give the default order, while the three timeouts keep the value activated in the earlier run.
  const Case cases[] = {
      {"success", Step::Fetch, Outcome::Succeed, 1, 1.2f, "fresh", "Remote data loaded and ready for use."},
      {"failure", Step::Fetch, Outcome::Fail, 1, 1, "admob,applovin",
       "unsuccessful\nLastFetchStatus: Failure"},
      {"unfinished", Step::Fetch, Outcome::Abandon, 1, 1, "admob,applovin", "Retrieval hasn't finished."},
      {"timeout", Step::Fetch, Outcome::Hang, 1, 10, "earlier", "Remote Value of show_banner => True"},
      {"late fetch", Step::Fetch, Outcome::Succeed, 12, 10, "earlier",
       "Remote Value of banner_order => earlier"},
      {"late activation", Step::Activate, Outcome::Succeed, 12, 10, "earlier",
       "Remote Value of placements => {}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first launch activates "earlier". The server changes only after Restart(), so the value
    // read at the end tells a fresh, a stored and a default one apart.
    Launch(R"({"banner_order": "earlier"})");
    Restart();
    Serve(R"({"banner_order": "fresh"})");
    // Set after the earlier run and before Create(), so the slow or failing step hits only the
    // second run.
    Conditions::Set(c.step, c.outcome);
    Conditions::SetDelay(c.step, c.delay);
    Create();
    Run(0.5f);
    EXPECT_TRUE(Sees("Getting ready..."));

    ASSERT_TRUE(RunUntil([&] { return starts > 0; }));
    EXPECT_NEAR(Time::Real(), c.startsAt, 0.4);
    EXPECT_TRUE(Ads().IsInitialized());
    // Goes on to about 25 seconds in the slowest cases, well past the late answers at 12, so a
    // second start or a late change of value would be seen.
    Run(15);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(Logged("AdNetworks: Initializing adnetworks..."), 1);
    EXPECT_EQ(Logged(c.logged), 1);
    EXPECT_EQ(Ads().bannerSimpleSequenceRC->GetRemoteValue(), c.value);
    EXPECT_FALSE(Sees("Getting ready..."));
  }
}

TEST_F(StartTest, TheTimeoutRunsOnRealTime) {
  Conditions::Set(Step::Fetch, Outcome::Hang);
  Time::SetScale(0);
  Create();
  // Eleven seconds is just over the ten-second timeout; with the time scale at 0, a timeout on
  // game time would never fire.
  EXPECT_TRUE(RunUntil([&] { return starts == 1; }, 11));
}

TEST_F(StartTest, WithoutAnAnswerToTheProbeTheDefaultsSettleAfterEveryFirstFrame) {
  // Checks first that the probe normally succeeds, or the failures below would prove nothing about
  // the unhelpful servers.
  EXPECT_TRUE(InternetChecker::CheckForInternetConnection());
  // Leaves a stored false behind. The default is true, so the last check can tell the default from
  // the value of the earlier run.
  Launch(R"({"show_banner": false})");

  for (const Manner manner : {Manner::Refuses, Manner::Hangs, Manner::AnswersWithError}) {
    const LoopbackServer unhelpful(manner);
    settings.probeUrl = unhelpful.Url();
    Restart();
    Create();
    Frames();
    // The start is held back for one frame and comes in the second, so that objects can finish
    // their first frame before the event reaches them.
    EXPECT_EQ(starts, 0);
    Frames();
    EXPECT_EQ(starts, 1);
    // Longer than the ten-second timeout, which must not raise the event a second time.
    Run(12);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(Backend<RemoteConfig>::Get().Info().lastFetchStatus, RemoteConfig::FetchStatus::Pending)
        << "nothing was fetched";
    EXPECT_TRUE(Ads().showBannerSimpleRC->GetRemoteValue());
  }
}

TEST_F(StartTest, AGarbledFileIsAFailedFetchAndAWrongKindTakesItsDefault) {
  // The last text is well-formed but nests 50,000 arrays. A parser that recursed without a depth
  // limit could run out of stack on it.
  for (const std::string& garbled :
       {std::string(R"({"show_banner": fal)"), std::string("[1]"), std::string(),
        R"({"placements":)" + std::string(50000, '[') + std::string(50000, ']') + "}"}) {
    Launch(garbled);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(Logged("LastFetchStatus: Failure"), 1);
  }
  // The file as a whole is accepted. Only the text given for a switch and the number given for a
  // text fall back to their defaults, while the proper false for the rectangle is taken.
  Launch(R"({"show_banner": "no", "banner_order": 7, "show_rectangle": false})");
  EXPECT_TRUE(Ads().showBannerSimpleRC->GetRemoteValue());
  EXPECT_EQ(Ads().bannerSimpleSequenceRC->GetRemoteValue(), "admob,applovin");
  EXPECT_FALSE(Ads().showBannerRectRC->GetRemoteValue());
}

TEST_F(StartTest, LaterChangesOnTheServerAreOnlyLogged) {
  Launch(R"({"show_banner": true, "show_app_open": true})");
  // show_banner changes and banner_order is new, but show_app_open stays the same and so must be
  // missing from the logged keys. The running game keeps the banner value it started with.
  Serve(R"({"show_banner": false, "show_app_open": true, "banner_order": "admob"})");
  Run(6);
  EXPECT_EQ(Logged("Updated keys: banner_order, show_banner"), 1);
  EXPECT_TRUE(Ads().showBannerSimpleRC->GetRemoteValue());
  Serve("{");
  Run(6);
  EXPECT_EQ(Logged("Error occurred while listening: UnreadableValues"), 1);
}

TEST_F(StartTest, AMissingAdapterLeavesTheAdsOffButStillStartsTheGame) {
  Create([](SceneObject& root) { root.FindDescendant("Admob")->SetActive(false); });
  Run(kSettleSeconds);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(Logged("AdmobHandler is missing!"), 1);
  Ads().ShowRewardedAd();
  Ads().ShowInterstitialAdPause();
  Ads().ShowBannerSimpleAd(true);
  // Longer than the three-second wait for a rewarded video, so a wait that had begun would have
  // reported notAvailable by now.
  Run(5);
  EXPECT_EQ(OnScreen(), "");
  EXPECT_THAT(Banners(), IsEmpty());
  EXPECT_EQ(notAvailable, 0);
}

TEST_F(StartTest, AValueAssetNeedsAKeyAndIgnoresAMissingText) {
  FirebaseRCString keyless("Order", "", "default");
  keyless.SetValue("a,,b");
  keyless.Init();
  keyless.SetValue(std::nullopt);
  EXPECT_EQ(Logged("RemoteConfig: Order's Key is null!)"), 1);
  // The missing text left "a,,b" in place, and the empty piece between the two commas is kept,
  // which makes three entries.
  EXPECT_THAT(keyless.GetArrayValue(","), ElementsAre("a", "", "b"));
}

TEST_F(StartTest, TheConnectivityOverlayFollowsTheNetworkOnlyWhenItIsSwitchedOn) {
  const auto setNetwork = [this](Reachability reachability) {
    // Changes what the host reports, then gives the overlay eight frames to notice.
    HeadlessHost::Current().reachability = reachability;
    Frames(8);
  };
  Launch(R"({"require_internet": true})");
  EXPECT_FALSE(Sees("No connection"));
  setNetwork(Reachability::NotReachable);
  // Asking again while still offline must not close the overlay, nor may ten more seconds.
  Press("Check again");
  Run(10);
  EXPECT_TRUE(Sees("No connection"));
  EXPECT_FALSE(InternetHandler::Instance()->IsInternetAvailable());
  setNetwork(Reachability::CarrierNetwork);
  EXPECT_FALSE(Sees("No connection"));

  // Now the served file doesn't ask for a connection. The overlay still appears while the values
  // are unsettled, then goes once they settle and sets the time scale to 1, which the 0.5 below
  // makes visible.
  Restart();
  Serve("{}");
  Create();
  setNetwork(Reachability::NotReachable);
  EXPECT_TRUE(Sees("No connection"));
  Time::SetScale(0.5f);
  Run(kSettleSeconds);
  EXPECT_FALSE(Sees("No connection"));
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(StartTest, TheUpdatePromptCanOnlyOpenItsLinkOrQuit) {
  // The first two values switch the prompt off, in either case of letters. The third switches it
  // on but has no link, so it is refused with a message.
  for (const std::string value : {"false", "FALSE|Title|Text|https://example.com/", "true|Title|Text"}) {
    Launch(R"({"app_update": ")" + value + "\"}");
    EXPECT_FALSE(Sees("Update")) << value;
    // The bool counts as 0 or 1, so the message is expected once for the value beginning with
    // "true" and not at all for the others.
    EXPECT_EQ(Logged("The update value needs"), value.starts_with("true"));
  }

  // Fields are split at each bar, so the link ends before "|b" and the rest is dropped.
  Launch(R"({"app_update": "|New version|Please update|https://example.com/a|b"})");
  EXPECT_TRUE(Sees("New version") && Sees("Please update"));
  Press("Update");
  EXPECT_THAT(HeadlessHost::Current().openedLinks, ElementsAre("https://example.com/a"));
  EXPECT_FALSE(Application::IsQuitting());
  Press("Quit");
  EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(StartTest, TheUpdatePromptOpensOnlyPagesAndTheStore) {
  // Starts like a link that is accepted below, so its length of over 200,000 characters is what
  // gets it refused.
  const std::string huge = "https://example.com/" + std::string(200 * 1024, 'a');
  // A mail link from the remote values could have the mail program attach one of the player's files.
  const std::pair<std::string, bool> cases[] = {
      {"http://store.example.com/korvel", true},
      {"market://details?id=korvel", true},
      {"HTTPS://example.com/a", true},
      {"mailto:a@example.invalid?attach=/home/player/.bashrc", false},
      {"MailTo:help@example.com", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {huge, false}};
  for (const auto& [link, opens] : cases) {
    SCOPED_TRACE(link.substr(0, 40));
    // A megabyte of title too, which the prompt cuts to its box.
    Launch(R"({"app_update": "true|)" + std::string(1 << 20, 'N') + "|Please update|" + link + "\"}");
    const auto& opened = HeadlessHost::Current().openedLinks;
    // `opened` refers to the live list, so its size has to be copied before the press to have
    // something to compare with.
    const size_t before = opened.size();
    const int refusals = Logged("The link \"");
    Press("Update");
    // An assertion and not an expectation, because back() below must not be called on an empty
    // list.
    ASSERT_EQ(opened.size(), before + opens);
    if (opens) {
      EXPECT_EQ(opened.back(), link);
    }
    EXPECT_EQ(Logged("The link \""), refusals + !opens);
    EXPECT_FALSE(Application::IsQuitting());
  }
}

}  // namespace
