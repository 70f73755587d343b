/*
 * Runs the game for the monkey, one frame at a time, and starts it again whenever it quits. Play
 * launches the game, may give it an advanced save, follows moods until the time is up and ends
 * with the way home. Time passes only in Frame, which moves the hunter, the game and the clock and
 * then lets the referee judge the result. The choices draw on one generator, so adding, dropping
 * or reordering a draw changes what a seed does from there on.
 */
#include "tools/monkey/Monkey.h"

#include <fmt/core.h>

#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"
#include "platform/prefs/Prefs.h"
#include "platform/time/Time.h"
#include "tools/monkey/Weather.h"

using namespace Korvel;

namespace {

constexpr size_t kDiaryLines = 60;
constexpr float kHiccupChance = 0.002f;

}  // namespace

Monkey::Monkey(uint64_t seed) : rng_(seed) {
  Log::SetSink([this](Severity severity, std::string_view line) { referee_.Hear(severity, line); });
}

// The game goes first, so that faults logged as it shuts down still reach the referee. The sink
// holds a pointer to this object and must be gone before the members are.
Monkey::~Monkey() {
  game_.reset();
  Log::SetSink({});
}

void Monkey::Play(double seconds) {
  Launch();
  if (Chance(0.75f)) GiveHeadStart();
  while (played_ < seconds) FollowMood();
  GoHome();
}

// The old game is destroyed before the new one is made, but the folder stays, so the saves carry
// over.
void Monkey::Launch() {
  hunter_.reset();
  game_.reset();
  Weather::ServeRemoteValues(folder_.Path(), rng_);
  // Now and then the player stays away for days, or sets the clock back.
  if (Chance(0.3f)) calendarShift_ += std::chrono::hours(rng_.Range(-30, 60));

  constexpr Vec2 kScreens[] = {{1280, 720}, {1024, 768}, {2560, 1080}};
  // Only the first day is copied. The shift and the time played are read at each call, so a shift
  // of 24 hours and 90 seconds of play give 09:01:30 on the second day.
  const auto calendar = [this, firstDay = *ParseDateTime("2026-06-01 09:00:00")] {
    return firstDay + calendarShift_ + std::chrono::seconds(static_cast<int64_t>(played_));
  };
  game_.emplace(GameOptions{{
      .dataFolder = folder_.Path(),
      .seed = rng_.Next(),
      .probeUrl = Chance(0.7f) ? server_.Url() : "",
      .screenSize = kScreens[rng_.Range(0, 3)],
      .calendar = calendar,
  }});
  Note("the app starts");
  referee_.BeginRun();
  while (Chance(0.4f)) Note(Weather::Worsen(rng_));
  Frame();
}

// An hour of this kind of play gets nowhere near the later levels, so most seeds take over somebody's save.
void Monkey::GiveHeadStart() {
  GameplayManager& hub = *GameplayManager::Instance();
  const int reached = rng_.Range(2, Chance(0.5f) ? 15 : hub.totalPlayableScenes);
  for (int level = 1; level <= reached; ++level) {
    hub.levelSceneData.at(level).level->UpdateLevelStatus(ItemStatus::UNLOCKED);
  }
  Prefs::SetInt(GameplayManager::CURRENTPLAYABLESCENE_PREFS, reached);
  hub.UnlockWeapon(GameplayManager::kGiftWeapon);
  hub.AddCoins(rng_.Range(0, 20000));
  // The levels and coins given above were not earned in play, so a fresh referee starts without
  // earlier totals to hold them against.
  referee_ = {};
  Note(fmt::format("the save has reached level {}", reached + 1));
  Launch();
}

void Monkey::Frame() {
  // About one frame in 500 is as long as a frame may be, which at 30 frames a second is one every
  // 17 seconds.
  const float seconds = Chance(kHiccupChance) ? Time::kLongestFrame : frameSeconds_;
  // The hunter acts before the game's frame, so that its input counts in that same frame.
  if (hunter_) hunter_->Step(seconds);
  game_->Frame(seconds);
  played_ += seconds;

  if (const auto ui = UIManager::Instance()) {
    std::string seen = fmt::format("-> {} in {}{}", NameOf(ui->uiState), Scenes::ActiveName(),
                                   Application::IsPaused() ? ", app paused" : "");
    if (seen != lastSeen_) Note(seen);
    lastSeen_ = std::move(seen);
  }
  referee_.Watch();
  if (Application::IsQuitting()) Launch();
}

// Runs whole frames, so even Wait(0.01f) takes one full frame.
void Monkey::Wait(float seconds) {
  for (const double until = played_ + seconds; played_ < until;) Frame();
}

void Monkey::Note(const std::string& what) {
  diary_.push_back(fmt::format("{:9.2f}  {}", played_, what));
  if (diary_.size() > kDiaryLines) diary_.pop_front();
}
