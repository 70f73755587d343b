// What the hub tells the analytics about an attempt: its start, how it failed or that it was won, and
// the tripled reward of a video.
#include <gmock/gmock.h>

#include "tests/game/hunt/HuntTest.h"
#include "tests/support/Analytics.h"

namespace Korvel {
namespace {

using Json = nlohmann::ordered_json;
using HuntAnalyticsTest = HuntTest;

// ordered_json compares the order of keys too, so the fields here have to be listed in the order
// in which they are reported.
Json Progression(std::string_view status, std::string_view first, std::string_view second,
                 std::string_view third) {
  return {{"status", status}, {"first", first}, {"second", second}, {"third", third}};
}

TEST_F(HuntAnalyticsTest, AWonAttemptIsReportedUnderTheLevelItWasPlayedOn) {
  PlayWithHerd(1, 1);
  EXPECT_THAT(AnalyticsEvents("progression"),
              testing::ElementsAre(Progression("start", "Level NO_", "Level 2", "Level Start")));
  Shoot(animals[0]);
  ASSERT_TRUE(Shows(UIState::BEFORE_LEVELCOMPLETED));
  // The win has already moved the hub on to the next level, yet both events name "Level 2", the
  // level at index 1 that was played. The plain reward is not reported as a resource.
  EXPECT_THAT(AnalyticsEvents("progression"),
              testing::ElementsAre(Progression("start", "Level NO_", "Level 2", "Level Start"),
                                   Progression("complete", "Level NO_ ", "Level 2", "Level Complete")));
  EXPECT_THAT(AnalyticsEvents("resource"), testing::IsEmpty());

  Hub().RewardXCoins();
  // The video adds three times the reward of 70, so 210, and only this sum is reported.
  const Json tripled = {{"flow", "source"},
                        {"currency", "Coins"},
                        {"amount", 3 * kReward},
                        {"itemType", "3xCoins"},
                        {"itemId", "From Video Reward"}};
  EXPECT_THAT(AnalyticsEvents("resource"), testing::ElementsAre(tripled));
}

TEST_F(HuntAnalyticsTest, AFailureNamesItsCause) {
  for (const LevelFailType cause :
       {LevelFailType::TIMEUP, LevelFailType::HEALTHZERO, LevelFailType::HEADSHOT_MISSED,
        LevelFailType::LUNGSHOT_MISSED, LevelFailType::ENEMY_FARAR}) {
    PlayWithHerd(0, 2);
    Hub().StartSequence(Hub().LevelFailed(cause));
    Frames();
    const auto events = AnalyticsEvents("progression");
    // Events pile up over the five rounds, so only the last two belong to this attempt. The size
    // check keeps the unsigned index below from wrapping around.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[events.size() - 2], Progression("start", "Level NO_", "Level 1", "Level Start"));
    EXPECT_EQ(events.back(), Progression("fail", "Level NO_ ", "Level 1",
                                         fmt::format("Level Failed By : {}", NameOf(cause))));
  }
}

}  // namespace
}  // namespace Korvel
