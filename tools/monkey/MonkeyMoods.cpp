// What the monkey feels like doing for the next while.
#include <fmt/core.h>

#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Scripts/UI/LevelSelectionUI.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"
#include "tools/common/Hands.h"
#include "tools/common/Menus.h"
#include "tools/monkey/Monkey.h"
#include "tools/monkey/Weather.h"

using namespace Korvel;

namespace {

constexpr int kRecentLevels = 12;
constexpr float kLongestWayHome = 45;
/// Longer than any level's time limit.
constexpr float kLongestIdle = 400;

UIState State() { return UIManager::Instance()->uiState; }

bool IsHome() {
  return State() == UIState::MAIN_MENU && UIManager::Instance()->IsMainmenuSceneLoaded() &&
         Hands::Find("Play");
}

/// Usually the newest level, and otherwise one of the last few.
int ChooseLevel(Rng& rng, bool withShotGoals) {
  const GameplayManager& hub = *GameplayManager::Instance();
  const int reached = hub.GetLastPlayedLevel();
  std::vector<int> choices;
  for (int level = std::max(0, reached - kRecentLevels); level <= reached; ++level) {
    if (!withShotGoals || hub.levelSceneData.at(level).level->HasShotGoals()) choices.push_back(level);
  }
  return choices.empty() || (!withShotGoals && rng.Value() < 0.6f) ? reached : rng.Pick(choices);
}

/// The weapon in hand, if the player owns it and the level admits it.
int WeaponFor(int level) {
  const GameplayManager& hub = *GameplayManager::Instance();
  if (!hub.levelSceneData.at(level).level->HasShotGoals()) return hub.weaponIndex;
  const bool precise = std::ranges::count(LevelSelectionUI::kPreciseWeapons, hub.weaponIndex) > 0;
  return precise ? hub.weaponIndex : GameplayManager::kGiftWeapon;
}

}  // namespace

void Monkey::FollowMood() {
  constexpr float kFrameRates[] = {60, 30, 30, 20};
  frameSeconds_ = 1 / kFrameRates[rng_.Range(0, 4)];
  if (Chance(0.3f)) Note(Weather::Worsen(rng_));
  if (Chance(0.2f)) Weather::Clear();

  const int roll = rng_.Range(0, 100);
  if (roll < 47) {
    Fiddle(rng_.Range(3.0f, 25.0f));
  } else if (roll < 64) {
    PlayWell(rng_.Range(10.0f, 90.0f), 0);
  } else if (roll < 88) {
    PlayWell(rng_.Range(10.0f, 90.0f), rng_.Range(0.02f, 0.3f));
  } else if (roll < 95) {
    StandIdle();
  } else {
    Launch();
  }
  if (Chance(0.25f)) GoHome();
}

void Monkey::Fiddle(float seconds) {
  Note("fiddles");
  for (const double until = played_ + seconds; played_ < until;) {
    if (Chance(0.7f) && SitThroughAd()) continue;
    ActAtRandom();
    Wait(Chance(0.3f) ? 0.01f : rng_.Range(0.1f, 0.8f));
  }
}

void Monkey::PlayWell(float seconds, float carelessness) {
  const bool bodyShots = carelessness > 0 && Chance(0.35f);
  const int level = ChooseLevel(rng_, /*withShotGoals=*/bodyShots);
  const bool stopsAtTheEnding = Chance(0.6f);
  Note(fmt::format("plays level {} with carelessness {:.2f}", level + 1, carelessness));
  LetGo();
  hunter_.emplace(rng_.Next(), bodyShots ? Hunter::Target::Body : Hunter::Target::Vitals);

  bool hunted = false;
  for (const double until = played_ + seconds; played_ < until && hunter_;) {
    if (SitThroughAd()) continue;
    const UIState state = State();
    hunted |= state == UIState::IN_GAME;
    // The next mood then finds the ending's offers still open.
    if (hunted && stopsAtTheEnding && state != UIState::IN_GAME && !GameplayManager::Instance()->IsHuntOn())
      break;

    if (Chance(carelessness)) {
      ActAtRandom();
      LetGo();
    } else if (state == UIState::PAUSED || state == UIState::SETTINGS) {
      Hands::Stroke(Key::Escape);
    } else if (state != UIState::IN_GAME) {
      if (const auto way = Hands::Find(Menus::WayToward(level, WeaponFor(level)))) Press(*way);
    }
    Wait(Hunter::kReactionSeconds);
  }
  hunter_.reset();
  LetGo();
}

// Long enough to be eaten or to run out of time. One shot may start the animals running.
void Monkey::StandIdle() {
  for (const double until = played_ + 30; played_ < until && State() != UIState::IN_GAME;) PlayWell(1, 0);
  if (Chance(0.5f)) PlayWell(rng_.Range(1.0f, 4.0f), 0);
  Note("stands idle");
  for (const double until = played_ + kLongestIdle; played_ < until && State() == UIState::IN_GAME;) {
    if (!SitThroughAd()) Wait(1);
  }
  Wait(rng_.Range(0.0f, 5.0f));
}

// The test that no screen is a trap. It may press only what declines, goes back or leads to the pause menu.
void Monkey::GoHome() {
  constexpr const char* kWaysOut[] = {"Close",    "Cancel",    "Got it", "Later",   "No thanks",
                                      "Collect",  "Main menu", "Back",   "Give up", "Skip",
                                      "Continue", "Ready",     "Start"};
  Note("looks for the main menu");
  Weather::Clear();
  LetGo();
  for (const double until = played_ + kLongestWayHome; !IsHome(); Wait(0.4f)) {
    if (played_ > until) {
      throw Finding("no control leads back to the main menu; " + Hands::WithinReach());
    }
    const auto* way =
        std::ranges::find_if(kWaysOut, [](const char* name) { return Hands::Find(name).has_value(); });
    if (way != std::end(kWaysOut)) {
      Press(*Hands::Find(*way));
    } else {
      Hands::Stroke(Key::Escape);
    }
  }
}
