// The local services that the ads framework's tests do not reach.
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "backends/local/LocalGamesService.h"
#include "backends/local/LocalRemoteConfig.h"
#include "platform/application/Files.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/CustomEvents.h"
#include "platform/services/InAppReview.h"
#include "tests/support/Analytics.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/SmallDisk.h"
#include "tools/common/Hands.h"

namespace {

using local::AnalyticsFile;
using testing::ElementsAre;
using testing::IsSupersetOf;

/// Longer by far than anything here takes: a call that blocks ends the test program rather than hanging it.
constexpr unsigned kSecondsBeforeGivingUp = 60;

class LocalServicesTest : public EngineTest {
 protected:
  // Looked up at each call, so that no test holds on to a games service across a `Restart`.
  static GamesService& Games() { return Backend<GamesService>::Get(); }

  /// Starts a call and waits for its result.
  bool Outcome(const std::function<void(GamesService::Result)>& call) {
    std::optional<bool> outcome;
    call([&](bool success) { outcome = success; });
    EXPECT_TRUE(RunUntil([&] { return outcome.has_value(); }));
    // A call that never answers fails the expectation above and then counts as a failure.
    return outcome.value_or(false);
  }
  bool SignIn() {
    return Outcome([](auto result) { Games().Authenticate(result); });
  }
  bool Report(int64_t score) {
    return Outcome([score](auto result) { Games().ReportScore(score, "board", result); });
  }

  // Goes through both steps of the flow, with a second for each. The operation returned may still
  // be open: while the card is on the screen, its `done` is false.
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
  // Four runs of 200 events send at least 800,000 bytes. The cap has to hold for what earlier runs
  // left behind as well as for what this run adds.
  for (int run = 0; run < 4; ++run) {
    Restart();
    for (int i = 0; i < 200; ++i) CustomEvents::Send(padding);
  }
  // The byte 0xff never occurs in valid UTF-8. Such a name must not keep the event after it from
  // being recorded.
  CustomEvents::Send("broken \xff text");
  CustomEvents::Send("last");
  for (const char* name : {AnalyticsFile::kName, AnalyticsFile::kOldName}) {
    EXPECT_LE(std::filesystem::file_size(folder.Path() / name), AnalyticsFile::kCapBytes);
  }
  EXPECT_EQ(AnalyticsEvents("last").size(), 1);
}

TEST_F(LocalServicesTest, AnUnwritableAnalyticsFileIsReportedOnce) {
  // A folder in the place of the file cannot be opened for writing, whatever rights the test runs
  // with.
  std::filesystem::create_directory(folder.Path() / AnalyticsFile::kName);
  for (int i = 0; i < 3; ++i) CustomEvents::Send("event");
  EXPECT_EQ(Logged("could not be written"), 1);
}

TEST_F(LocalServicesTest, TheAnalyticsFileIsNeverWrittenThroughALinkOrIntoAPipe) {
  TemporaryFolder elsewhere;
  const auto precious = elsewhere.Path() / "precious";
  ASSERT_FALSE(Files::Write(precious, "precious\n"));
  const auto file = folder.Path() / AnalyticsFile::kName;
  const std::vector<std::function<void()>> hostile = {
      [&] { std::filesystem::create_symlink(precious, file); },
      [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
  };
  for (const auto& make : hostile) {
    // The services are stopped before the file is swapped, so that they meet the link or the pipe
    // when they start.
    Stop();
    // This removes a link itself and not what it points to, so `precious` survives the change from
    // one case to the next.
    std::filesystem::remove(file);
    make();
    log.clear();
    // Opening a pipe for writing blocks until somebody reads from it. The alarm then ends the
    // process by its signal, and `alarm(0)` calls it off once the calls have returned.
    alarm(kSecondsBeforeGivingUp);
    Restart();
    for (int i = 0; i < 3; ++i) CustomEvents::Send("event");
    alarm(0);
    EXPECT_EQ(Logged("could not be written"), 1);
  }
  EXPECT_EQ(Files::Read(precious), "precious\n");
}

TEST_F(LocalServicesTest, RemoteValuesOutlastAPipeALongListAndDeepNesting) {
  // As many levels as a record may have below its outermost object.
  constexpr int kDeepest = 16;
  constexpr int kLongList = 1'000'000;
  constexpr float kSecondsToNotice = 6;
  auto& remote = Backend<RemoteConfig>::Get();
  std::vector<RemoteConfig::Update> updates;
  remote.updated.Add([&](const RemoteConfig::Update& update) { updates.push_back(update); });
  // Tells only whether an answer came in time, not whether the fetch succeeded.
  const auto fetch = [&] {
    std::optional<bool> fetched;
    remote.Fetch(std::chrono::seconds(0), [&](bool finished) { fetched = finished; });
    return RunUntil([&] { return fetched.has_value(); });
  };
  ASSERT_TRUE(fetch());

  const auto server = folder.Path() / local::LocalRemoteConfig::kServerFile;
  const auto nested = [](int levels) { return std::string(levels, '[') + std::string(levels, ']'); };
  // The list starts with its first entry, so the loop adds the other 999,999. The text is
  // 3,000,001 characters long.
  std::string list = "[{}";
  for (int i = 1; i < kLongList; ++i) list += ",{}";
  list += "]";
  const auto write = [&](const std::string& text) {
    return [&, text] { ASSERT_FALSE(Files::Write(server, text)); };
  };
  // Each case puts something in the place of the server's file, and names the key that the update
  // must report. Without a key, the update must carry an error instead. Sixteen nested arrays
  // inside the object are accepted, and seventeen are refused.
  const std::vector<std::pair<std::function<void()>, std::optional<std::string>>> cases = {
      {[&] { ASSERT_EQ(mkfifo(server.c_str(), 0600), 0); }, std::nullopt},
      {write(R"({"deep": )" + nested(kDeepest) + "}"), "deep"},
      {write(R"({"deeper": )" + nested(kDeepest + 1) + "}"), std::nullopt},
      {write(R"({"list": )" + list + "}"), "list"},
  };
  for (const auto& [make, key] : cases) {
    std::filesystem::remove(server);
    make();
    updates.clear();
    alarm(kSecondsBeforeGivingUp);
    // Nothing is fetched here: the service has to notice the changed file by itself, and report it
    // exactly once.
    Run(kSecondsToNotice);
    alarm(0);
    ASSERT_EQ(updates.size(), 1u) << key.value_or("(unreadable)");
    if (key) {
      EXPECT_THAT(updates[0].keys, ElementsAre(*key));
    } else {
      EXPECT_EQ(updates[0].error, "UnreadableValues");
    }
  }

  // A long list kept from an earlier run must not hold up the start either.
  ASSERT_TRUE(fetch());
  std::optional<bool> activated;
  // Activating makes the fetched list the one in use, which the next run must find again.
  remote.Activate([&] { activated = true; });
  ASSERT_TRUE(RunUntil([&] { return activated.has_value(); }));
  alarm(kSecondsBeforeGivingUp);
  Restart();
  alarm(0);
  // The service is looked up again, because `remote` was taken before the restart.
  const std::string kept = Backend<RemoteConfig>::Get().GetString("list");
  // Compared inside `EXPECT_TRUE`, so that a failure prints two lengths rather than two texts of
  // three million characters.
  EXPECT_TRUE(kept == list) << kept.size() << " characters kept of " << list.size();
}

TEST_F(LocalServicesTest, TheGamesServiceShowsItsRecordInALaterRun) {
  // Nobody is signed in yet, so this score is refused, and it must not turn up on the board later.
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
  // The higher score comes first although it was reported last.
  EXPECT_LT(std::ranges::find(texts, "40"), std::ranges::find(texts, "12"));
  EXPECT_EQ(std::ranges::count(texts, "99"), 0);
}

TEST_F(LocalServicesTest, ADamagedGamesRecordIsSetAsideAndWhatCanBeReadIsKept) {
  using Scores = std::vector<int64_t>;
  constexpr int64_t kMost = std::numeric_limits<int64_t>::max(), kLeast = std::numeric_limits<int64_t>::min();
  // `damaged` tells whether the file must be set aside, `kept` and `earned` what must still be
  // read from it. One bad part does not cost the rest: scores that are no list leave the
  // achievements, and a value in quotes is dropped while 40 and 7 stay. Numbers beyond the range
  // are no damage, and are held at its ends: 1e30 becomes `kMost`.
  const struct {
    // Held as a `std::string` because the last case contains zero bytes. It is built with its
    // length of 6, as a plain literal would end at the first zero.
    std::string bytes;
    bool damaged;
    Scores kept;
    std::vector<std::string> earned;
  } cases[] = {
      {"{", true, {}, {}},
      {R"({"scores": 5, "earned": {"a": "2027-01-01 10:00:00"}})", true, {}, {"a"}},
      {R"({"scores": {"board": [{"value": "9", "time": "x"}, {"value": 40, "time": "x"}, {"value": 7}]}})",
       true,
       {40, 7},
       {}},
      {R"({"scores": {"board": [{"value": 40, "time": "x"}]}})", false, {40}, {}},
      {R"({"scores": {"board": [{"value": 1e30, "time": "x"}, {"value": 18446744073709551615, "time": "x"},
                                {"value": -1e30, "time": "x"}]}, "earned": {}})",
       false,
       {kMost, kMost, kLeast},
       {}},
      {"{\"scores\": {}, \"earned\": {\"a\xff\": \"x\"}}", true, {}, {}},
      {std::string("\xff\xfe{\0}\0", 6), true, {}, {}},
  };
  const auto file = folder.Path() / "games-service.json";
  for (const auto& [bytes, damaged, kept, earned] : cases) {
    // Takes away the copy left by the previous case, so that every case can expect the same name.
    std::filesystem::remove(file.string() + ".damaged-1");
    ASSERT_FALSE(Files::Write(file, bytes));
    log.clear();
    Restart();
    const auto& record = dynamic_cast<const local::LocalGamesService&>(Games()).Saved();
    Scores scores;
    if (record.scores.contains("board")) {
      for (const auto& score : record.scores.at("board")) scores.push_back(score.value);
    }
    EXPECT_EQ(scores, kept) << bytes;
    std::vector<std::string> ids;
    for (const auto& [id, time] : record.earned) ids.push_back(id);
    EXPECT_EQ(ids, earned) << bytes;
    // The flag counts as 0 or 1 here, so a sound file must not be reported at all.
    EXPECT_EQ(Logged("is set aside as games-service.json.damaged-1"), damaged) << bytes;

    // Saving a new score writes the record again. The copy set aside must still hold the damaged
    // bytes exactly, and without damage there must be no copy.
    ASSERT_TRUE(SignIn() && Report(3));
    EXPECT_EQ(Files::Read(file.string() + ".damaged-1"), damaged ? std::optional(bytes) : std::nullopt);
  }
}

TEST_F(LocalServicesTest, AGamesRecordThatCannotBeWrittenCountsAsAFailedSave) {
  const auto file = folder.Path() / "games-service.json";
  // The record is damaged before the folder becomes read-only, so the service can neither set it
  // aside nor write a new one.
  ASSERT_FALSE(Files::Write(file, "{"));
  Stop();
  ReadOnlyFolder readOnly(folder.Path());
  if (!readOnly) GTEST_SKIP() << "This machine does not let the test make a folder read-only.";
  Restart();
  const int failedBefore = Prefs::FailedSaves();
  ASSERT_TRUE(SignIn());
  EXPECT_FALSE(Report(3));
  EXPECT_EQ(Prefs::FailedSaves(), failedBefore + 1);

  // Once the folder can be written again, the next report succeeds without a restart, and the
  // count of failures stands still.
  readOnly.Undo();
  EXPECT_TRUE(Report(4));
  EXPECT_EQ(Prefs::FailedSaves(), failedBefore + 1);

  // With the damaged record out of the way, it is the write itself that fails.
  std::filesystem::remove(file);
  // A folder that is not empty can neither be opened as a file nor be replaced by renaming one
  // over it.
  std::filesystem::create_directories(file / "in the way");
  EXPECT_FALSE(Report(5));
  EXPECT_EQ(Prefs::FailedSaves(), failedBefore + 2);
}

TEST_F(LocalServicesTest, OnAFullDiskTheAnalyticsGiveWayToTheSave) {
  constexpr size_t kDiskBytes = 64 * 1024;
  // The services must have let go of the data folder before the small disk takes its place.
  Stop();
  SmallDisk disk(settings.dataFolder, kDiskBytes);
  if (!disk) GTEST_SKIP() << "This machine does not let the test mount a small disk.";
  Restart();
  Prefs::SetInt("coins", 1);
  Frames();
  // Events of 1000 characters are sent until the log mentions the analytics file, so the saves
  // below start on a full disk.
  const std::string padding(1000, 'x');
  while (Logged("analytics file") == 0) CustomEvents::Send(padding);

  ASSERT_TRUE(SignIn());
  EXPECT_TRUE(Report(5));
  Prefs::SetInt("coins", 2);
  Frames();
  EXPECT_EQ(nlohmann::json::parse(Files::Read(folder.Path() / "prefs.json").value_or("{}"))["coins"], 2);
  // Two saves follow on the full disk, but the analytics give way once and say so once.
  EXPECT_EQ(Logged("give way to the save"), 1);
  EXPECT_EQ(Prefs::Trouble(), "");
  // Having given way, the analytics record nothing more in this run, or they would fill the disk
  // again.
  CustomEvents::Send("after");
  EXPECT_TRUE(AnalyticsEvents("after").empty());
  // `disk` is destroyed at the end of this scope, before the fixture is torn down, so the services
  // have to stop using it first.
  Stop();
}

TEST_F(LocalServicesTest, TheReviewCardComesOnceInAPlayersLife) {
  // A request that fails must not use up the one card: the next run still shows it.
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
  // The flow ends without an error even though no card appears, so a caller cannot tell the two
  // apart by the error.
  EXPECT_TRUE(second->done && second->error == ReviewError::NoError);
  EXPECT_FALSE(Hands::Find("Close"));
}

TEST_F(LocalServicesTest, TheReviewCardSpeaksOfTheHandsInUse) {
  for (const bool touch : {false, true}) {
    SCOPED_TRACE(touch);
    // Without its record the card may appear again, which the second round needs. The restart
    // comes after the removal, so that nothing remembered in the first round counts.
    std::filesystem::remove(folder.Path() / "store-review.json");
    Restart();
    if (touch) {
      Input::PostFinger(0, Input::FingerPhase::Down, {10, 10});
      // The finger is lifted again before the card is shown: touch stays in use after the contact
      // has ended.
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
