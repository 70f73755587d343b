#include "backends/local/LocalGamesService.h"

#include <algorithm>

#include "backends/local/JsonFile.h"
#include "platform/application/Application.h"
#include "platform/core/Log.h"

namespace local {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LocalGamesService::Score, value, time)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LocalGamesService::Record, scores, earned)

namespace {

constexpr const char* kRecordFile = "games-service.json";
constexpr size_t kScoresKept = 7;

}  // namespace

LocalGamesService::LocalGamesService() {
  const auto saved = ReadJsonFile(kRecordFile);
  if (saved && saved->empty()) return;
  try {
    record_ = saved.value_or(nullptr).get<Record>();
  } catch (const nlohmann::json::exception&) {
    Log::Error("{} is damaged, so the games service starts afresh.", kRecordFile);
  }
}

void LocalGamesService::Authenticate(Result result) {
  Conditions::Run(Step::SignIn, [this, result](Outcome outcome) {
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
    if (percent < kComplete || record_.earned.contains(achievementId)) return result(true);
    Record changed = record_;
    changed.earned[achievementId] = DateTimeText(Application::LocalNow());
    result(Commit(std::move(changed)));
  });
}

bool LocalGamesService::Commit(Record changed) {
  if (!WriteJsonFile(kRecordFile, changed)) return false;
  record_ = std::move(changed);
  return true;
}

}  // namespace local
