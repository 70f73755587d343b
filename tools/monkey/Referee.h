// Watches every frame for what must never happen, whatever the player does.
#pragma once

#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/KorvelGameplayKit/Scripts/UI/UIState.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

/// Something that is wrong with the game.
struct Finding : std::runtime_error {
  using runtime_error::runtime_error;
};

class Referee {
 public:
  /// What is known of the level that was set up last.
  struct Attempt {
    Ref<SceneObject> rig;
    int reward = 0;
    int endings = 0;
    /// Each lets the attempt end once more.
    int extraTimes = 0;
    int rewardsPaid = 0;
    /// What a video may still pay. It outlasts the attempt, since a video can open late.
    int tripleDue = 0;
  };

  /// Call when the game has started, and again after every restart.
  void BeginRun();
  void Hear(Severity severity, std::string_view line);
  /// Call after every frame. Throws a `Finding`.
  void Watch();

  const std::set<Korvel::UIState>& Visited() const { return visited_; }

 private:
  struct Progress {
    int level = 0;
    int kills = 0;
    int unlocked = 0;
  };

  void WatchAttempt();
  void WatchCoins();
  void WatchProgress();
  void WatchTime();
  void WatchScene();

  std::set<Korvel::UIState> visited_;
  std::optional<std::string> fault_;
  Attempt attempt_;
  bool wasHuntOn_ = false;
  Progress progress_;
  std::optional<int> coins_;
  /// Other reasons for coins to come in this frame.
  int achievementCoins_ = 0;
  bool videoPaid_ = false;
  /// Real seconds of play for which time has run slow without a shot in flight.
  float slowSeconds_ = 0;
  /// And for which the HUD has been up over a hunt that is not running.
  float frozenSeconds_ = 0;
  double nextSlowLook_ = 0;
};
