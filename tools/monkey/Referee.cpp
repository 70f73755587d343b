/*
 * Checks after each frame that the game keeps its own rules, and throws a Finding at the first one
 * broken. BeginRun must follow each start of the game, as it puts the Tally in place of the
 * analytics and clears what belongs to a single run. Log lines come in through Hear, which only
 * stores what it learns, and Watch judges it on the next frame. The coins and the progress outlive
 * a run, so that a restart which loses some is noticed.
 */
#include "tools/monkey/Referee.h"

#include <algorithm>

#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"
#include "game/KorvelGameplayKit/Utils/BulletCam.h"
#include "game/KorvelRemoteAds/Scripts/AdNetworks.h"
#include "game/weapons/playercontroller.h"
#include "platform/application/Application.h"
#include "platform/core/Backend.h"
#include "platform/core/Strings.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/GameAnalytics.h"
#include "platform/time/Time.h"

using namespace Korvel;

namespace {

constexpr int kAchievementCoins = 50;
/// Searching the scene and the whole catalogue is too dear for every frame.
constexpr double kSecondsBetweenSlowLooks = 0.5;
/// A shot that is not followed takes ten seconds to bring time back.
constexpr float kLongestRecovery = 11;
// Shorter than in a level, as the menu has no shot to recover from.
constexpr float kLongestRecoveryInMenus = 0.3f;
/// An ending that begins in slow motion takes a while to clear the screen.
constexpr float kLongestFreeze = 15;

/// Stands where the analytics service does, since the hub reports every ending and tripled reward to it.
class Tally : public GameAnalytics {
 public:
  // Writes straight into the referee's attempt. That is always assigned in place and never moved,
  // so the reference stays good when a new attempt begins.
  explicit Tally(Referee::Attempt& attempt) : attempt_(attempt) {}

  void Initialize() override {}
  void SendDesign(std::string_view, std::optional<float>) override {}
  void SendProgression(ProgressionStatus status, std::string_view, std::string_view,
                       std::string_view) override {
    // Adds one for a completed or failed level and nothing for any other status.
    attempt_.endings += status == ProgressionStatus::Complete || status == ProgressionStatus::Fail;
  }
  void SendResource(ResourceFlow, std::string_view, float amount, std::string_view itemType,
                    std::string_view) override {
    if (itemType == "3xCoins") attempt_.tripleDue -= static_cast<int>(amount);
  }

 private:
  Referee::Attempt& attempt_;
};

void Require(bool holds, const char* otherwise) {
  if (!holds) throw Finding(otherwise);
}

/// Keeps `seconds` at how long something has been so, not counting the time that the app is paused.
void Clock(float& seconds, bool isSo) {
  if (!isSo) {
    seconds = 0;
  } else if (!Application::IsPaused()) {
    seconds += Time::UnscaledDelta();
  }
}

GameplayManager& Hub() { return *GameplayManager::Instance(); }
bool IsInMenuScene() { return UIManager::Instance()->IsMainmenuSceneLoaded(); }

}  // namespace

// Forgets the attempt and the clocks but keeps the coins, which must match the saved ones after a
// restart. On a first run there are none to compare, and the check passes.
void Referee::BeginRun() {
  attempt_ = {};
  wasHuntOn_ = false;
  slowSeconds_ = frozenSeconds_ = 0;
  nextSlowLook_ = 0;
  Backend<GameAnalytics>::Install<Tally>(attempt_);
  KorvelRemoteAds::AdNetworks::OnRewardGiven->Add([this] { videoPaid_ = true; });
  Require(!coins_ || Prefs::GetInt(GameplayManager::TOTALCOINS_PREFS) == *coins_,
          "a restart changed the coins");
}

void Referee::Hear(Severity severity, std::string_view line) {
  // Only the first fault is kept, since later ones may merely follow from it.
  if (severity == Severity::Fault && !fault_) fault_ = line;
  if (Contains(line, " achievement Progress: ")) achievementCoins_ += kAchievementCoins;
}

// A fault is reported even while there is no UI to look at. The coins are checked before the
// attempt, so a reward is held against the attempt that earned it and not against one that begins
// in the same frame.
void Referee::Watch() {
  if (fault_) throw Finding("engine error: " + *fault_);
  if (!UIManager::Instance()) return;
  visited_.insert(UIManager::Instance()->uiState);
  WatchCoins();
  WatchAttempt();
  WatchTime();
  if (Time::Real() < nextSlowLook_) return;
  nextSlowLook_ = Time::Real() + kSecondsBetweenSlowLooks;
  WatchProgress();
  WatchScene();
}

void Referee::WatchCoins() {
  const int coins = Hub().totalCoins;
  Require(coins >= 0, "the coins are negative");
  Require(coins == Prefs::GetInt(GameplayManager::TOTALCOINS_PREFS), "the coins differ from the saved ones");
  // Achievement coins are taken off first and counted once. If 500 coins become 650 and 50 came
  // from an achievement, the gain is 100. The first look has no earlier total to compare with, so
  // it finds no gain.
  const int gain = coins - coins_.value_or(coins) - std::exchange(achievementCoins_, 0);
  // A free-coin card pays when it is claimed, on the main menu. Anywhere else, coins without a video are a
  // level's.
  const bool onMainMenu = UIManager::Instance()->uiState == UIState::MAIN_MENU;
  // The flag is read first so that it is cleared on every frame, whatever the other conditions
  // say. A video therefore excuses the coins of one look only.
  if (!std::exchange(videoPaid_, false) && gain > 0 && !onMainMenu) {
    Require(gain == attempt_.reward, "coins came that are not the level's reward");
    ++attempt_.rewardsPaid;
    // A reward of 100 lets videos pay up to 300 more. The Tally takes each payment off, and
    // WatchAttempt fails once the rest is below zero.
    attempt_.tripleDue = 3 * gain;
  }
  coins_ = coins;
}

void Referee::WatchAttempt() {
  const bool huntOn = Hub().IsHuntOn();
  // A new player rig means a new attempt. What videos may still pay is carried over, since it
  // belongs to the last reward and not to the rig. A hunt that comes on again under the same rig
  // counts as extra time.
  if (Hub().instancedPlayer && Hub().instancedPlayer != attempt_.rig) {
    attempt_ = {
        .rig = Hub().instancedPlayer, .reward = Hub().CurrentLevel->reward, .tripleDue = attempt_.tripleDue};
  } else if (huntOn && !wasHuntOn_) {
    ++attempt_.extraTimes;
  }
  wasHuntOn_ = huntOn;

  Require(attempt_.extraTimes <= 1, "an attempt was taken up again twice");
  // Each extra time allows one more ending, so an attempt that was taken up again may end twice.
  Require(attempt_.endings <= 1 + attempt_.extraTimes, "an attempt ended twice");
  Require(attempt_.rewardsPaid <= 1, "an attempt paid its reward twice");
  Require(attempt_.tripleDue >= 0, "videos paid more than three times the last reward");
}

// Time is normal only when both the scale and the physics step are back. Slow time is not counted
// while the camera follows a bullet.
void Referee::WatchTime() {
  const bool normal = Time::Scale() == 1 && Time::FixedStep() == Time::kNormalFixedStep;
  Clock(slowSeconds_, !normal && !BulletCam::IsFollowingBullet());
  // The clock runs on when the scene changes. Five slow seconds pass in a level, but fail as soon
  // as the menu is loaded with time still slow.
  Require(slowSeconds_ <= (IsInMenuScene() ? kLongestRecoveryInMenus : kLongestRecovery),
          "time stays slow with no shot in flight");

  const bool hudIsUp = UIManager::Instance()->uiState == UIState::IN_GAME;
  // Either a pause or a hunt that is off counts as standing still, but only under the HUD.
  Clock(frozenSeconds_, hudIsUp && (Hub().GamePaused || !Hub().IsHuntOn()));
  Require(frozenSeconds_ <= kLongestFreeze, "the HUD is up, but the hunt stands still");
}

// Unlocked levels and weapons are counted together from the saved values, not from the hub's own
// state. Each total may stay or grow from one look to the next.
void Referee::WatchProgress() {
  Progress now{Hub().GetLastPlayedLevel(), Prefs::GetInt(GameplayManager::TOTALBIRDS_KILLED)};
  const auto countSaved = [&](const std::string& key) {
    now.unlocked += Prefs::GetString(key) == "UNLOCKED";
  };
  for (const auto& entry : Hub().levelSceneData) countSaved(entry.level->displayName);
  for (const auto& weapon : Hub().weaponsData) countSaved(weapon->weaponName);

  Require(now.level >= progress_.level, "the level reached went down");
  Require(now.kills >= progress_.kills, "the kill total went down");
  Require(now.unlocked >= progress_.unlocked, "a level or a weapon was locked again");
  progress_ = now;
}

void Referee::WatchScene() {
  // Inactive rigs count too, so one that was switched off but never removed is found.
  Require(Scenes::FindAll<playercontroller>(Search::IncludeInactive).size() <= 1,
          "there are two player rigs");
  Require(UIManager::Instance()->uiState != UIState::IN_GAME || !IsInMenuScene(),
          "the HUD lies over the main menu");
}
