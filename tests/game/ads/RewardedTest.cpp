// Rewarded videos, from the request to the reward.
#include <thread>

#include "game/KorvelRemoteAds/Scripts/Admob/AdmobHandler.h"
#include "game/KorvelRemoteAds/Scripts/AppLovin/AppLovinHandler.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "tests/game/ads/AdsTest.h"
#include "tools/common/Hands.h"

namespace {

// The later checks that this text is gone would pass even if the wording drifted; the check that
// it shows after 1.8 seconds is what ties it to the real panel.
constexpr const char* kWaitText = "Please wait, rewarded ad is being loaded...";

class RewardedTest : public AdsTest {
 protected:
  // The quarter second covers the gap between asking and showing. A video that is already loaded
  // is still pending 0.05 seconds after the call, so a check made straight away would come too
  // soon.
  void AskForVideo() {
    Ads().ShowRewardedAd();
    Run(0.25f);
  }

  // The outcomes are set before Create() because the first loads happen while the game settles.
  // They are set back to Succeed at the end, so both networks start empty-handed but any later
  // request can load a video.
  void LaunchWithoutVideos() {
    Conditions::Set(Step::MaxLoad, Outcome::Fail);
    Conditions::Set(Step::AdmobLoad, Outcome::Abandon);
    Create();
    Run(kSettleSeconds);
    Conditions::Set(Step::MaxLoad, Outcome::Succeed);
    Conditions::Set(Step::AdmobLoad, Outcome::Succeed);
  }
};

TEST_F(RewardedTest, EachEarnedVideoPaysOnceAndALeftOneNever) {
  // Each order names a single network, so the title that Dismiss() returns proves that the remote
  // value chose it.
  for (const auto& [order, network] : {std::pair{"applovin", "AppLovin MAX"}, {"admob", "AdMob"}}) {
    SCOPED_TRACE(order);
    Launch(R"({"rewarded_order": ")" + std::string(order) + "\"}");
    int earned = 0;
    // These seconds come on top of the 0.25 in AskForVideo(), so 3.2 means about 3.45 watched and
    // 2.5 about 2.75. Only the first and third videos run long enough to pay.
    for (const float watched : {3.2f, 2.5f, 20.0f, 0.0f}) {
      AskForVideo();
      EXPECT_TRUE(Application::IsPaused());
      Run(watched);
      EXPECT_EQ(Dismiss(), network + std::string(" Rewarded"));
      EXPECT_FALSE(Application::IsPaused());
      // The right side adds the new reward before comparing, so the expected total goes 1, 1, 2,
      // 2. Because it is a running total, a second payment for an earlier video would show up as
      // well.
      EXPECT_EQ(rewards, earned += watched > 3);
    }
    EXPECT_EQ(notAvailable, 0);
  }
}

TEST_F(RewardedTest, AdmobsCallbacksFromOtherThreadsReachTheMainThreadInOrder) {
  Launch(R"({"rewarded_order": "admob"})");
  // A default thread id matches no running thread, so the last check also fails if the reward
  // never arrives.
  std::thread::id rewardedOn;
  AdNetworks::OnRewardGiven->Add([&] { rewardedOn = std::this_thread::get_id(); });
  AskForVideo();

  // The reward and the close come within one frame.
  ASSERT_TRUE(RunUntil([] { return local::FullScreenCard::Current()->HasPaid(); }));
  // Emptied here so that the log holds just what the close brings about.
  log.clear();
  // The click is raised directly, and the two checks after it come before the next frame: the
  // callbacks have to wait for the main thread instead of running inside the click.
  Hands::Find("Close")->object->Get<Button>()->onClick.Raise();
  EXPECT_EQ(rewards, 0);
  EXPECT_THAT(log, IsEmpty());
  Frames();
  EXPECT_THAT(
      log, ElementsAre("(AdNetworks) ADMOB: Rewarded_Admob OnUserEarnedReward: 1",
                       "AdNetworks App state is: Foreground", "(AdNetworks) ADMOB: Rewarded_Admob: Closed"));
  EXPECT_EQ(rewardedOn, std::this_thread::get_id());
}

TEST_F(RewardedTest, WithoutAVideoTheWaitLastsThreeRealSecondsAndAsksEveryNetwork) {
  LaunchWithoutVideos();
  // With game time stopped, the wait can only end if it counts real time.
  Time::SetScale(0);
  Ads().ShowRewardedAd();
  // The checks fall at 1.8, 2.8 and 3.8 seconds. The panel is up at first without a way out, then
  // offers Cancel, and by the last check has closed itself and reported once that no video was
  // available.
  Run(1.8f);
  EXPECT_TRUE(Sees(kWaitText));
  EXPECT_FALSE(Hands::Find("Cancel"));
  Run(1);
  EXPECT_TRUE(Hands::Find("Cancel"));
  EXPECT_EQ(notAvailable, 0);
  Run(1);
  EXPECT_FALSE(Sees(kWaitText));
  EXPECT_EQ(notAvailable, 1);
  // Neither network had a video after the launch, so having one in both now shows that the wait
  // asked them both again.
  EXPECT_TRUE(Ads().applovinHandler->IsRewardedAvailable() && Ads().admobHandler->IsRewardedAvailable());
}

TEST_F(RewardedTest, AVideoThatLoadsDuringTheWaitShowsAtOnce) {
  LaunchWithoutVideos();
  Ads().ShowRewardedAd();
  Run(1);
  // The second flag asks AdMob, the first AppLovin. The video comes 1.6 seconds in at the latest,
  // well before the wait would give up by itself.
  Ads().RequestNewRewardedAd(false, true);
  Run(0.6f);
  EXPECT_EQ(OnScreen(), "AdMob Rewarded");
}

TEST_F(RewardedTest, TheCloseButtonEndsTheWaitWithoutAnAdAndTheNextTryWorks) {
  LaunchWithoutVideos();
  Ads().ShowRewardedAd();
  // Late enough for Cancel to be there, yet still inside the three seconds of the wait.
  Run(2.2f);
  Press("Cancel");
  EXPECT_FALSE(Sees(kWaitText));
  // Runs past the moment the wait would have ended, so a wait that went on behind the closed panel
  // would show an ad or raise notAvailable.
  Run(3);
  EXPECT_EQ(OnScreen(), "");
  EXPECT_EQ(notAvailable, 0);
  AskForVideo();
  EXPECT_EQ(OnScreen(), "AppLovin MAX Rewarded");
}

TEST_F(RewardedTest, AnAdmobShowThatShowedNothingLetsTheWaterfallGoOn) {
  Launch(R"({"rewarded_order": "admob,applovin", "app_open_order": "admob,applovin"})");
  auto& admob = dynamic_cast<AdmobHandler&>(*Ads().admobHandler);
  admob.RequestNewInterstitial();
  Run(1);
  // The interstitial was requested above so that it is among the ads that expire. The two requests
  // below then renew AppLovin alone, which leaves AdMob first in both orders with nothing fresh to
  // show.
  Conditions::ExpireAds();
  Ads().RequestNewRewardedAd(true, false);
  Ads().RequestNewAppOpenAd(true, false);
  Run(1);

  EXPECT_FALSE(admob.ShowInterstitial());
  EXPECT_FALSE(admob.ShowInterstitialStatic());
  Ads().ShowAppOpenAd();
  EXPECT_EQ(Dismiss(), "AppLovin MAX App open");
  AskForVideo();
  EXPECT_EQ(Dismiss(), "AppLovin MAX Rewarded");
  // Only AppLovin was asked above, so these AdMob ads were loaded again after the failed tries.
  EXPECT_TRUE(admob.IsRewardedAvailable() && admob.IsAppOpenAvailable());
}

TEST_F(RewardedTest, AVideoThatFailsToOpenPaysNothingAndLeavesTheGameRunning) {
  Launch();
  int maxFailures = 0;
  AppLovinHandler::OnRewardedAdFailedToShow->Add([&] { ++maxFailures; });
  Conditions::Set(Step::MaxShow, Outcome::Fail);
  Conditions::Set(Step::AdmobShow, Outcome::Fail);
  // Two asks, and each network fails once: the counts below are one for AppLovin and one for
  // AdMob, so both failure paths are run.
  AskForVideo();
  AskForVideo();
  Run(5);
  EXPECT_EQ(maxFailures, 1);
  EXPECT_EQ(Logged("Rewarded_Admob failed to show with message: "), 1);
  EXPECT_EQ(rewards, 0);
  EXPECT_FALSE(Application::IsPaused());

  // Neither failure leaves the game waiting for a video that will never close.
  Conditions::Set(Step::MaxShow, Outcome::Succeed);
  Conditions::Set(Step::AdmobShow, Outcome::Succeed);
  Run(1);
  AskForVideo();
  EXPECT_NE(Dismiss(), "");
}

TEST_F(RewardedTest, AdmobCanShowAVideoAsSoonAsItHasLoaded) {
  LaunchWithoutVideos();
  // Goes to the AdMob ad itself and not through ShowRewardedAd(), so no wait is involved in
  // showing it.
  dynamic_cast<AdmobHandler&>(*Ads().admobHandler).rewardedAd->RequestNewAd(/*showAfterLoad=*/true);
  Run(0.5f);
  EXPECT_EQ(Dismiss(), "AdMob Rewarded");
  EXPECT_EQ(OnScreen(), "");
}

TEST_F(RewardedTest, AWaitCutShortLeavesNeitherItsPanelNorTheWatchButtonsDown) {
  const std::pair<const char*, std::function<void()>> cuts[] = {
      {"switched off",
       [] {
         Ads().Object().SetActive(false);
         Ads().Object().SetActive(true);
       }},
      {"stopped", [] { Ads().StopAllSequences(); }},
  };
  for (const auto& [how, cut] : cuts) {
    // While it looks for a video, and in the moment before the one it found shows.
    for (const bool found : {false, true}) {
      SCOPED_TRACE(fmt::format("{} {}", how, found ? "before the ad" : "looking"));
      Restart();
      found ? Launch() : LaunchWithoutVideos();
      Ads().ShowRewardedAd();
      // 0.05 seconds lands after a loaded video was found but before it shows; one second lands in
      // the middle of the three-second wait. The assertion below makes sure the cut really hits a
      // pending request.
      Run(found ? 0.05f : 1);
      ASSERT_TRUE(Ads().IsRewardedVideoPending());
      cut();
      Frames();
      EXPECT_FALSE(Ads().IsRewardedVideoPending());
      EXPECT_FALSE(Sees(kWaitText));
      Run(1);
      EXPECT_EQ(OnScreen(), "");
    }
  }
}

TEST_F(RewardedTest, AVideoWhoseNetworkGoesAwayWhileItShowsLetsTheNextBeAskedFor) {
  for (const char* order : {"applovin", "admob"}) {
    for (const bool destroyed : {false, true}) {
      SCOPED_TRACE(fmt::format("{} {}", order, destroyed ? "destroyed" : "switched off"));
      Launch(R"({"rewarded_order": ")" + std::string(order) + "\"}");
      AskForVideo();
      ASSERT_NE(OnScreen(), "");
      // Takes the object of the network whose video is on screen, since the order names only that
      // one.
      SceneObject& network =
          (order == std::string("admob") ? Ads().admobHandler : Ads().applovinHandler)->Object();
      destroyed ? network.Destroy() : network.SetActive(false);
      Frames();
      // Closes whatever card is still up; its title doesn't matter here, only that the request is
      // no longer pending afterwards.
      Dismiss();
      EXPECT_FALSE(Ads().IsRewardedVideoPending());
    }
  }
}

}  // namespace
