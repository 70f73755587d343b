/*
 * Keeps leaderboard scores and earned achievements in a JSON file. The constructor reads what it
 * can and tries to move a damaged file aside before anything is written over it. Reports need a
 * successful Authenticate first; each changes a copy of the record and hands it to Commit, which
 * writes the file and only then replaces the record in memory, so a failed write changes neither
 * scores nor achievements there. Answers come through Conditions::Run: at once, late or not at
 * all.
 */
#include "backends/local/LocalGamesService.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "backends/local/JsonFile.h"
#include "platform/application/Application.h"
#include "platform/core/Log.h"
#include "platform/prefs/Prefs.h"

namespace local {

// The member names become the keys in the file, and ReadRecord looks for the same words, so
// renaming a member changes the file format.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LocalGamesService::Score, value, time)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LocalGamesService::Record, scores, earned)

namespace {

using Json = nlohmann::json;

constexpr size_t kScoresKept = 7;

/// A whole number, held within the 64-bit range; nothing for anything else.
std::optional<int64_t> ReadScore(const Json& value) {
  using Limits = std::numeric_limits<int64_t>;
  // Must come before the signed test, which also accepts unsigned numbers: 2^63 read as signed
  // would turn negative.
  if (value.is_number_unsigned())
    return static_cast<int64_t>(std::min<uint64_t>(value.get<uint64_t>(), Limits::max()));
  if (value.is_number_integer()) return value.get<int64_t>();
  // 5.0 passes as 5, while 5.5 is no score.
  if (!value.is_number_float() || std::trunc(value.get<double>()) != value.get<double>()) return std::nullopt;
  // The lowest number is -2^63 exactly, and 2^63 the first double beyond the highest.
  const double number = value;
  if (number >= -static_cast<double>(Limits::min())) return Limits::max();
  return number <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<int64_t>(number);
}

/// As much of a record as can be read. `whole` turns false when anything had to be left out.
LocalGamesService::Record ReadRecord(const Json& saved, bool& whole) {
  LocalGamesService::Record record;
  for (const auto& [key, value] : saved.items()) whole &= key == "scores" || key == "earned";
  static const Json kNone = Json::object();
  const auto part = [&](const char* key) -> const Json& {
    const auto found = saved.find(key);
    // A missing part is no damage: without a file, reading starts from an empty object and the
    // record stays whole.
    if (found == saved.end()) return kNone;
    whole &= found->is_object();
    return found->is_object() ? *found : kNone;
  };
  const Json& scores = part("scores");
  const Json& earned = part("earned");

  for (const auto& [board, entries] : scores.items()) {
    whole &= entries.is_array();
    auto& kept = record.scores[board];
    for (const Json& entry : entries.is_array() ? entries : Json::array()) {
      const auto value =
          entry.is_object() && entry.contains("value") ? ReadScore(entry["value"]) : std::nullopt;
      const bool timed = value && entry.contains("time") && entry["time"].is_string();
      whole &= timed;
      // A score without a readable time is kept with an empty one, but the file still counts as
      // damaged.
      if (value) kept.push_back({*value, timed ? entry["time"].get<std::string>() : ""});
    }
    // ReportScore looks for its place in a list that runs from high to low; equal scores keep
    // their order from the file.
    std::ranges::stable_sort(kept, std::ranges::greater(), &LocalGamesService::Score::value);
    whole &= kept.size() <= kScoresKept;
    kept.resize(std::min(kept.size(), kScoresKept));
  }
  for (const auto& [id, when] : earned.items()) {
    whole &= when.is_string();
    // The achievement stays earned even if its time cannot be read.
    record.earned[id] = when.is_string() ? when.get<std::string>() : std::string();
  }
  return record;
}

}  // namespace

LocalGamesService::LocalGamesService() {
  const auto saved = ReadJsonFile(kRecordFile);
  bool whole = saved.has_value();
  if (saved) record_ = ReadRecord(*saved, whole);
  if (whole) return;

  // It will be written over at the next score, so the old bytes go aside first, as the save's do.
  damagedInTheWay_ = true;
  const auto aside = SetDamagedAside();
  if (aside.error) {
    Log::Error(
        "{} is damaged and could not be set aside ({}), so it is not written over; what could be read "
        "of it is kept.",
        kRecordFile, aside.error.message());
  } else {
    Log::Error("{} is damaged and is set aside as {}; what could be read of it is kept.", kRecordFile,
               aside.now.filename().string());
  }
}

SetAsideResult LocalGamesService::SetDamagedAside() {
  auto result = SetAside(Application::DataFolder() / kRecordFile);
  // Stays true after a failure, so Commit tries again before it writes.
  damagedInTheWay_ = result.error.operator bool();
  return result;
}

void LocalGamesService::Authenticate(Result result) {
  Conditions::Run(Step::SignIn, [this, result](Outcome outcome) {
    // Once signed in, a later failed attempt still reports true.
    authenticated_ = authenticated_ || outcome == Outcome::Succeed;
    result(authenticated_);
  });
}

void LocalGamesService::ReportScore(int64_t score, const std::string& leaderboardId, Result result) {
  if (leaderboardId.empty()) throw std::invalid_argument("A score needs a leaderboard id.");
  Conditions::Run(Step::ReportScore, [this, score, leaderboardId, result](Outcome outcome) {
    if (outcome != Outcome::Succeed || !authenticated_) return result(false);
    Record changed = record_;
    auto& board = changed.scores[leaderboardId];
    // Equal scores stay ahead of the new one: 70 into 90, 70, 40 gives 90, 70, 70, 40. On a full
    // board, a score below the rest goes in last and is cut off again, yet the report can still
    // succeed.
    const auto place =
        std::ranges::find_if(board, [score](const Score& other) { return other.value < score; });
    board.insert(place, {score, DateTimeText(Application::LocalNow())});
    board.resize(std::min(board.size(), kScoresKept));
    result(Commit(std::move(changed)));
  });
}

void LocalGamesService::ReportProgress(const std::string& achievementId, double percent, Result result) {
  Conditions::Run(Step::ReportAchievement, [this, achievementId, percent, result](Outcome outcome) {
    if (outcome != Outcome::Succeed || !authenticated_) return result(false);
    // Partial progress is accepted but not stored, and a repeated report keeps the first time.
    if (percent < kComplete || record_.earned.contains(achievementId)) return result(true);
    Record changed = record_;
    changed.earned[achievementId] = DateTimeText(Application::LocalNow());
    result(Commit(std::move(changed)));
  });
}

bool LocalGamesService::Commit(Record changed) {
  if (damagedInTheWay_) {
    if (const auto aside = SetDamagedAside(); aside.error) {
      Log::Error("{} could not be written, as its damaged copy cannot be set aside ({}).", kRecordFile,
                 aside.error.message());
      // WriteJsonFile counts its own failures; this way out does not reach it.
      Prefs::CountFailedSave();
      return false;
    }
  }
  if (!WriteJsonFile(kRecordFile, changed)) return false;
  record_ = std::move(changed);
  return true;
}

}  // namespace local
