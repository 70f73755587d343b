/*
 * Checks which links the application hands to the host, what it logs about those it refuses, and
 * which texts parse as a date and time. The headless host records opened links, so nothing leaves
 * the test.
 */
#include <gmock/gmock.h>

#include "backends/headless/HeadlessHost.h"
#include "tests/support/EngineTest.h"

namespace {

using App = EngineTest;

TEST_F(App, OpensOnlyWebMailAndStoreLinks) {
  // Three of the seven pass, one with its scheme in capitals; the other four, the empty text among
  // them, are each logged.
  for (const char* url : {"https://example.com/a", "file:///etc/passwd", "--help", "MAILTO:a@example.com", "",
                          "market://details?id=a", "javascript:alert(1)"}) {
    Application::OpenUrl(url);
  }
  EXPECT_THAT(HeadlessHost::Current().openedLinks,
              testing::ElementsAre("https://example.com/a", "MAILTO:a@example.com", "market://details?id=a"));
  EXPECT_EQ(Logged("is not of a kind"), 4);

  HeadlessHost::Current().hasBrowser = false;
  Application::OpenUrl("https://example.com/b");
  EXPECT_EQ(Logged("\"https://example.com/b\" could not be opened"), 1);
}

TEST_F(App, RefusesALinkTooLongToHandOnAndSaysSoBriefly) {
  // The prefix has 20 characters, so this link is exactly 8192 bytes long and one more letter
  // makes it too long.
  const std::string longest = "https://example.com/" + std::string(8 * 1024 - 20, 'a');
  for (const std::string& url : {longest, longest + "a", "file://" + std::string(200 * 1024, 'b')}) {
    Application::OpenUrl(url);
  }
  EXPECT_THAT(HeadlessHost::Current().openedLinks, testing::ElementsAre(longest));
  EXPECT_EQ(Logged("\"https://example.com/aaa"), 1);
  EXPECT_EQ(Logged("(8193 bytes) is too long to open"), 1);
  // This one is also over the length limit, but is refused for its kind: 7 + 204800 bytes.
  EXPECT_EQ(Logged("(204807 bytes) is not of a kind"), 1);
  for (const std::string& line : log) EXPECT_LT(line.size(), 300u);
}

TEST(DateTime, ReadsOnlyRealTimesInItsOwnForm) {
  // 2028 is a leap year, so a day after 28 February is the 29th; in 2027 that date is refused.
  EXPECT_EQ(DateTimeText(*ParseDateTime("2028-02-28 23:59:07") + std::chrono::hours(24)),
            "2028-02-29 23:59:07");
  for (const char* text : {"", "tomorrow", "2027-02-29 10:00:00", "2027-01-01 10:61:00",
                           "2027-01-01T10:00:00", "2027-01-01 1x:00:00", "2027-01-01 10:00:00 "}) {
    EXPECT_FALSE(ParseDateTime(text)) << text;
  }
}

}  // namespace
