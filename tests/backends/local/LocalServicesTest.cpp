// The local services that the ads framework's tests do not reach.
#include <gmock/gmock.h>

#include "backends/local/LocalGamesService.h"
#include "platform/services/CustomEvents.h"
#include "platform/services/InAppReview.h"
#include "tests/support/Analytics.h"
#include "tests/support/EngineTest.h"
#include "tools/common/Hands.h"

namespace {

using local::AnalyticsFile;
using testing::IsSupersetOf;

class LocalServicesTest : public EngineTest {
 protected:
  static GamesService& Games() { return Backend<GamesService>::Get(); }

  /// Starts a call and waits for its result.
  bool Outcome(const std::function<void(GamesService::Result)>& call) {
    std::optional<bool> outcome;
    call([&](bool success) { outcome = success; });
    EXPECT_TRUE(RunUntil([&] { return outcome.has_value(); }));
    return outcome.value_or(false);
  }
  bool SignIn() {
    return Outcome([](auto result) { Games().Authenticate(result); });
  }
  bool Report(int64_t score) {
    return Outcome([score](auto result) { Games().ReportScore(score, "board", result); });
  }

  std::shared_ptr<const ReviewOperation> Review() {
    const auto request = Backend<InAppReview>::Get().RequestReviewFlow();
    Run(1);
    auto launch = Backend<InAppReview>::Get().LaunchReviewFlow(*request);
    Run(1);
    return launch;
  }
};

TEST_F(LocalServicesTest, TheAnalyticsFileStaysWithinItsCapAcrossRunsAndKeepsTheNewest) {
  const std::string padding(1000, 'x');
  for (int run = 0; run < 4; ++run) {
    Restart();
    for (int i = 0; i < 200; ++i) CustomEvents::Send(padding);
  }
  CustomEvents::Send("broken \xff text");
  CustomEvents::Send("last");
  for (const char* name : {AnalyticsFile::kName, AnalyticsFile::kOldName}) {
    EXPECT_LE(std::filesystem::file_size(folder.Path() / name), AnalyticsFile::kCapBytes);
  }
  EXPECT_EQ(AnalyticsEvents("last").size(), 1);
}

TEST_F(LocalServicesTest, AnUnwritableAnalyticsFileIsReportedOnce) {
  std::filesystem::create_directory(folder.Path() / AnalyticsFile::kName);
  for (int i = 0; i < 3; ++i) CustomEvents::Send("event");
  EXPECT_EQ(Logged("could not be written"), 1);
}

TEST_F(LocalServicesTest, TheGamesServiceShowsItsRecordInALaterRun) {
  EXPECT_FALSE(Report(99));
  ASSERT_TRUE(SignIn());
  EXPECT_TRUE(Report(12) && Report(40));
  EXPECT_TRUE(Outcome([](auto result) { Games().ReportProgress("b", GamesService::kComplete, result); }));

  Restart();
  Games().ListAchievements({{"a", "First"}, {"b", "Second"}});
  Games().ShowLeaderboard();
  Games().ShowAchievements();
  const auto texts = Ui::ShownTexts();
  EXPECT_THAT(texts, IsSupersetOf({"40", "12", "Achievements: 1 of 2", "First", "Second"}));
  EXPECT_LT(std::ranges::find(texts, "40"), std::ranges::find(texts, "12"));
  EXPECT_EQ(std::ranges::count(texts, "99"), 0);
}

TEST_F(LocalServicesTest, ADamagedGamesRecordIsReportedAndReplaced) {
  for (const char* damaged : {"{", R"({"scores": 5, "earned": {}})"}) {
    ASSERT_FALSE(Files::Write(folder.Path() / "games-service.json", damaged));
    log.clear();
    Restart();
    EXPECT_EQ(Logged("is damaged"), 1);
    EXPECT_TRUE(SignIn() && Report(3));
  }
}

TEST_F(LocalServicesTest, TheReviewCardComesOnceInAPlayersLife) {
  local::Conditions::Set(local::Step::ReviewRequest, local::Outcome::Fail);
  EXPECT_EQ(Review()->error, ReviewError::LaunchFailed);

  Restart();
  const auto first = Review();
  EXPECT_FALSE(first->done);
  EXPECT_TRUE(Hands::Press("Rate 4"));
  Frames(Hands::kGestureFrames);
  EXPECT_TRUE(first->done);

  Restart();
  const auto second = Review();
  EXPECT_TRUE(second->done && second->error == ReviewError::NoError);
  EXPECT_FALSE(Hands::Find("Close"));
}

TEST_F(LocalServicesTest, TheReviewCardSpeaksOfTheHandsInUse) {
  for (const bool touch : {false, true}) {
    SCOPED_TRACE(touch);
    std::filesystem::remove(folder.Path() / "store-review.json");
    Restart();
    if (touch) {
      Input::PostFinger(0, Input::FingerPhase::Down, {10, 10});
      Input::PostFinger(0, Input::FingerPhase::Up, {10, 10});
      Frames(2);
    }
    ASSERT_EQ(Input::IsTouchInUse(), touch);
    Review();
    EXPECT_THAT(Ui::ShownTexts(),
                testing::Contains(touch ? "Tap a star to rate it." : "Click a star to rate it."));
  }
}

}  // namespace
