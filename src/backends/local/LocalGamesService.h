// The games service for one player on one computer. Its record is `games-service.json` in the data folder.
//
// A record that is damaged is set aside, as the save is, and whatever could still be read of it is kept.
#pragma once

#include <map>

#include "backends/local/Conditions.h"
#include "platform/prefs/SetAside.h"
#include "platform/services/GamesService.h"

namespace local {

class LocalGamesService : public GamesService {
 public:
  static constexpr const char* kRecordFile = "games-service.json";

  struct Score {
    int64_t value = 0;
    std::string time;
  };

  struct Record {
    /// By leaderboard id, the best first.
    std::map<std::string, std::vector<Score>> scores;
    /// When each achievement was earned, by its id.
    std::map<std::string, std::string> earned;
  };

  LocalGamesService();

  void ListAchievements(std::vector<Listing> listings) override { listings_ = std::move(listings); }
  bool IsSupported() const override { return Conditions::IsGamesServiceSupported(); }
  bool IsAuthenticated() const override { return authenticated_; }
  void Authenticate(Result result) override;

  void ReportScore(int64_t score, const std::string& leaderboardId, Result result) override;
  void ReportProgress(const std::string& achievementId, double percent, Result result) override;

  void ShowLeaderboard() override;
  void ShowAchievements() override;

  const Record& Saved() const { return record_; }

 private:
  /// Makes `changed` the record, if it can be saved.
  bool Commit(Record changed);
  SetAsideResult SetDamagedAside();

  std::vector<Listing> listings_;
  Record record_;
  bool authenticated_ = false;
  /// A damaged record that could not yet be moved out of the way of the next one.
  bool damagedInTheWay_ = false;
};

}  // namespace local
