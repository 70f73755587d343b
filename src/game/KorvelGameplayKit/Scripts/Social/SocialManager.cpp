/*
 * Signs the player in once the network is reachable, then reports scores and achievements to the
 * games service. `isLoggedIn` is the state that ties it together: the sign-in callback sets it,
 * scores and service screens check it, and achievement reports wait for it. A match in
 * `achievements` starts a sequence of its own, which ends in `OnAchievementReported`, where coins
 * and weapons are handed out. `settings` must be in place before the object is created, because
 * `Initialize` reads the leaderboard id from it.
 */
#include "game/KorvelGameplayKit/Scripts/Social/SocialManager.h"

#include <algorithm>

#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Scripts/UI/InAppPopupUI.h"
#include "game/KorvelGameplayKit/Scripts/UI/StoreUI.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"
#include "platform/application/Application.h"
#include "platform/core/Backend.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/GamesService.h"

namespace Korvel {
namespace {

constexpr int kAchievementCoins = 50;
/// Real seconds between looks at the network, and at whether the player has signed in.
constexpr float kRetrySeconds = 5;
constexpr std::string_view kPlayGamesStorePage = "market://details?id=com.example.playgames";

GamesService& Service() { return Backend<GamesService>::Get(); }

}  // namespace

void SocialManager::Initialize() {
  if (!Service().IsSupported()) return;
  if (Application::Platform() == RuntimePlatform::Android)
    leaderboardIdToUse = settings->leaderboardIDAndroid;
  if (Application::Platform() == RuntimePlatform::IPhone) leaderboardIdToUse = settings->leaderboardIDIOS;
  // The flag is class-wide, so a manager created later in the same run does not sign in again.
  if (!*isLoggedIn) StartSequence(CheckNetwork());
}

Sequence SocialManager::CheckNetwork() {
  while (Application::NetworkReachability() == Reachability::NotReachable) {
    // Real time keeps the wait the same length when the game's time scale changes or stops.
    co_await WaitRealSeconds(kRetrySeconds);
  }
  Log::Info("SocialManager: Internet is reachable! Trying to sign in...");
  SignIn();
}

// Returns before the outcome is known: `isLoggedIn` changes only when the service calls back. A
// caller therefore cannot go on as signed in straight after this.
void SocialManager::SignIn() {
  if (!Service().IsSupported() || Service().IsAuthenticated() || *isLoggedIn) return;
  Service().Authenticate([](bool success) {
    *isLoggedIn = success;
    if (success) Prefs::SetString("SOCIAL_LOGIN", "true");
    Log::Info("SocialManager: User {}", success ? "authenticated" : "not authenticated");
  });
}

void SocialManager::ReportScore(int64_t score) {
  if (!Service().IsSupported()) return;
  if (*isLoggedIn) {
    ReportScoreToServer(score);
  } else {
    SignIn();
  }
}

void SocialManager::ReportScoreToServer(int64_t score) {
  // Failure can come in two ways: an exception from the call itself, caught below, or a refusal
  // that arrives later through the callback. Both are only logged, and the score is not sent
  // again.
  try {
    Service().ReportScore(score, leaderboardIdToUse, [score](bool success) {
      if (!success) return Log::Error("SocialManager: Leaderboard score could not be reported: {}", score);
      Log::Info("Leaderboard score reported, new score is: {}", score);
    });
  } catch (const std::exception& error) {
    Log::Error("SocialManager: {}", error.what());
  }
}

void SocialManager::CheckForAchievementCompletion(bool birdsAchievement, bool weaponAchievement,
                                                  int birdsCount, std::string_view weaponName) {
  if (!Service().IsSupported()) return;
  // The kill flag wins: with both flags set, the weapon is not checked.
  if (birdsAchievement) {
    CheckKillAchievements(birdsCount);
  } else if (weaponAchievement) {
    CheckWeaponAchievements(weaponName);
  }
}

// A level adds several kills at once, so the total usually steps over a goal rather than onto it.
void SocialManager::CheckKillAchievements(int kills) {
  // The test is "at least", so a total going from 8 to 12 still earns a goal of 10. All goals
  // reached are handled in one pass.
  for (const auto& achievement : achievements) {
    if (!achievement->birdHuntAchievement || kills < achievement->unlockOnBirdsHunt) continue;
    // `WasReported` covers earlier runs and `reportsStarted` this one. Without the set, a
    // signed-out player would start another waiting sequence at each check, and all of them would
    // report after sign-in. `insert` gives true only for a name that is new to the set.
    if (achievement->WasReported() || !reportsStarted.insert(achievement->name).second) continue;
    StartSequence(ReportAchievement(achievement));
  }
}

void SocialManager::CheckWeaponAchievements(std::string_view weaponName) {
  const auto isInUse = [&](const std::string& name) { return EqualsIgnoreCase(name, weaponName); };
  for (const auto& achievement : achievements) {
    // `any_of` stops at the first match, so a weapon listed twice still starts one report for the
    // achievement.
    if (achievement->weaponUseAchievement && std::ranges::any_of(achievement->weaponsName, isInUse)) {
      StartSequence(ReportAchievement(achievement));
    }
  }
}

// Waits for as long as the player stays signed out, looking again every `kRetrySeconds`. The
// pointer is taken by value, and copied into the callback, so the achievement outlives both waits.
Sequence SocialManager::ReportAchievement(std::shared_ptr<const Achievement> achievement) {
  while (!*isLoggedIn) co_await WaitRealSeconds(kRetrySeconds);
  Service().ReportProgress(achievement->achievementID, GamesService::kComplete,
                           [achievement](bool success) { OnAchievementReported(*achievement, success); });
}

void SocialManager::OnAchievementReported(const Achievement& achievement, bool success) {
  Log::Info("{} achievement Progress: {}", achievement.achievementID, BoolText(success));
  // One that did not reach the service is tried again in the next run.
  if (success && achievement.birdHuntAchievement) achievement.MarkReported();

  const auto ui = UIManager::Instance();
  GameplayManager::Instance()->AddCoins(kAchievementCoins);
  ui->ShowAchievementCoinsUI(kAchievementCoins);

  // Weapons come with kill totals only. The saved mark is checked before the popup and the
  // purchase and written after them, so a repeated report does not grant the weapon twice.
  if (!achievement.freeWeaponOnComplete || !achievement.birdHuntAchievement) return;
  if (achievement.IsAchievementWeaponUnlocked()) return;
  ui->achievementWeaponPopup->ShowWeaponAtIndex(achievement.weaponIndex);
  ui->achievementWeaponPopup->achievementJustUnlocked = true;
  ui->storeUIScript->PurchaseWeaponAtIndex(achievement.weaponIndex);
  achievement.UnlockAchievementWeapon();
}

// Without a supported service it shows the notice and returns false; signed in, it returns true.
// Otherwise it starts signing in and also returns false, so the screen does not open by itself
// afterwards: the player has to press the button again.
bool SocialManager::PrepareServiceScreen() {
  if (!Service().IsSupported()) {
    UIManager::Instance()->noPlayGamesUI->SetActive(true);
    return false;
  }
  if (*isLoggedIn) return true;
  SignIn();
  return false;
}

void SocialManager::ShowLeaderboardUI() {
  if (PrepareServiceScreen()) Service().ShowLeaderboard();
}

void SocialManager::ShowAchievementsUI() {
  if (PrepareServiceScreen()) Service().ShowAchievements();
}

void SocialManager::OpenPlayGamesFromPlayStore() { Application::OpenUrl(kPlayGamesStorePage); }

}  // namespace Korvel
