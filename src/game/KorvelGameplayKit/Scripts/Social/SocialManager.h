// Connects the game to the games service: sign-in, the leaderboard of kills, and achievements that pay.
//
// It also holds the app's settings asset for everybody else. It lives as long as its object, so it belongs
// under a root that is kept.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/KorvelGameplayKit/Scripts/Social/Achievement.h"
#include "game/KorvelGameplayKit/Scripts/Social/GameSettings.h"
#include "game/KorvelGameplayKit/Utils/Singleton.h"

namespace Korvel {

class SocialManager : public Singleton<SocialManager> {
 public:
  std::shared_ptr<const GameSettings> settings;
  /// In the order they are checked.
  std::vector<std::shared_ptr<const Achievement>> achievements;

  void SignIn();
  /// When signed out, this signs in instead and the score is dropped.
  void ReportScore(int64_t score);
  /// Reports what a kill total has earned or, failing that flag, what starting with a weapon has.
  void CheckForAchievementCompletion(bool birdsAchievement, bool weaponAchievement, int birdsCount,
                                     std::string_view weaponName);

  // For buttons.

  void ShowLeaderboardUI();
  void ShowAchievementsUI();
  void OpenPlayGamesFromPlayStore();

 protected:
  void OnCreate() override { Initialize(); }

 private:
  void Initialize();
  /// True when a screen of the service can open now; otherwise does what will help.
  bool PrepareServiceScreen();
  void ReportScoreToServer(int64_t score);
  void CheckKillAchievements(int kills);
  void CheckWeaponAchievements(std::string_view weaponName);
  static void OnAchievementReported(const Achievement& achievement, bool success);

  Sequence CheckNetwork();
  Sequence ReportAchievement(std::shared_ptr<const Achievement> achievement);

  static inline ClassWide<bool> isLoggedIn{false};
  std::string leaderboardIdToUse;
  /// The names of the kill-total achievements whose report has been started in this run.
  std::set<std::string> reportsStarted;
};

}  // namespace Korvel
