/*
 * Turns local times into one fixed 19-character text and back, and reads the machine's clock.
 * Parsing leans on formatting: a text is accepted only if its parsed time, written out again,
 * gives the same text.
 */
#include "platform/application/DateTime.h"

#include <fmt/core.h>

#include <charconv>
#include <ctime>

using namespace std::chrono;

std::string DateTimeText(DateTime time) {
  // Rounds down, not towards zero, so one second before 1970 gives 1969-12-31 23:59:59, not a
  // negative clock.
  const local_days midnight = floor<days>(time);
  const year_month_day date(midnight);
  const hh_mm_ss clock(time - midnight);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                     clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
  if (text.size() != std::string_view("yyyy-MM-dd HH:mm:ss").size()) return std::nullopt;
  // Errors go unreported here: a field without digits stays 0 and is left for the checks below to
  // refuse.
  const auto number = [text](size_t start, size_t digits) {
    unsigned value = 0;
    std::from_chars(text.data() + start, text.data() + start + digits, value);
    return value;
  };
  const year_month_day date(year(number(0, 4)), month(number(5, 2)), day(number(8, 2)));
  if (!date.ok()) return std::nullopt;
  const DateTime time =
      local_days(date) + hours(number(11, 2)) + minutes(number(14, 2)) + seconds(number(17, 2));
  // Stray characters and a 61st minute both show when the time is written out again.
  if (DateTimeText(time) != text) return std::nullopt;
  return time;
}

DateTime SystemLocalTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The offset is in seconds east of UTC: two hours ahead adds 7200.
  return DateTime(seconds(now + local.tm_gmtoff));
}
