// A player with moods: now careless, now skilled, now away from the desk, now looking for the way out.
//
// It acts only through input and through the world around the game, and the same seed does the same things.
// Monkey.cpp keeps the game running, MonkeyMoods.cpp decides what to do, and MonkeyActs.cpp does it.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "app/Game.h"
#include "tools/common/Hunter.h"
#include "tools/common/LoopbackServer.h"
#include "tools/common/TemporaryFolder.h"
#include "tools/monkey/Referee.h"

namespace Ui {
struct Control;
}

class Monkey {
 public:
  explicit Monkey(uint64_t seed);
  ~Monkey();

  /// Throws a `Finding`.
  void Play(double seconds);

  const Referee& Judge() const { return referee_; }
  /// The last things that it did and saw, oldest first.
  const std::deque<std::string>& Diary() const { return diary_; }

 private:
  void Launch();
  void GiveHeadStart();
  void Frame();
  void Wait(float seconds);
  void Note(const std::string& what);
  bool Chance(float probability) { return rng_.Value() < probability; }

  // Moods.
  void FollowMood();
  void Fiddle(float seconds);
  void PlayWell(float seconds, float carelessness);
  void StandIdle();
  void GoHome();

  // Single acts.
  void ActAtRandom();
  void PressAnything();
  void Press(const Ui::Control& control);
  void Tap(int finger, Vec2 position);
  void Flail();
  void Swipe();
  void Interrupt();
  void LetGo();
  /// True when an ad or a service's card was up. A video is usually watched to its end.
  bool SitThroughAd();

  Rng rng_;
  TemporaryFolder folder_;
  LoopbackServer server_;
  Referee referee_;
  std::optional<Game> game_;
  /// Only while it plays well.
  std::optional<Hunter> hunter_;
  /// Seconds of play over all runs.
  double played_ = 0;
  std::chrono::hours calendarShift_{0};
  float frameSeconds_ = 1.0f / 30;
  std::string lastSeen_;
  std::deque<std::string> diary_;
};
