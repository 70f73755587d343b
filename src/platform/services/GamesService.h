// The platform's games service: sign-in, leaderboards and achievements.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class GamesService {
 public:
  /// Called later, on the main thread.
  using Result = std::function<void(bool success)>;
  static constexpr double kComplete = 100;

  /// How an achievement is presented on the service's screen.
  struct Listing {
    std::string id;
    std::string title;
    std::string description;
  };

  virtual ~GamesService() = default;

  virtual void ListAchievements(std::vector<Listing> listings) = 0;

  /// Whether the service can be used on this device at all.
  virtual bool IsSupported() const = 0;
  virtual bool IsAuthenticated() const = 0;
  virtual void Authenticate(Result result) = 0;

  /// Throws when the report cannot even be sent.
  virtual void ReportScore(int64_t score, const std::string& leaderboardId, Result result) = 0;
  virtual void ReportProgress(const std::string& achievementId, double percent, Result result) = 0;

  virtual void ShowLeaderboard() = 0;
  virtual void ShowAchievements() = 0;
};
