/*
 * Plays levels of one game by running it frame by frame. Play repeats GoToHunt, which presses its
 * way through the menus, and Hunt, which lasts until an ending state, for up to kMostTries tries.
 * Both advance through Frame, where the hunter acts, the game runs and the photographer looks;
 * Wait, beneath it, runs the game and takes the fingerprints. The hunter, the hash and the save
 * carry over from level to level.
 */
#include "tools/common/Playthrough.h"

#include <fmt/core.h>

#include <ctime>
#include <stdexcept>
#include <utility>

#include "content/weapons/Weapons.h"
#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Scripts/UI/LevelSelectionUI.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"
#include "platform/prefs/Prefs.h"
#include "platform/rendering/Rendering.h"
#include "platform/time/Time.h"
#include "tools/common/Hands.h"
#include "tools/common/Menus.h"

using namespace Korvel;

namespace {

constexpr float kFrameSeconds = 1.0f / 60;
// 0.3 s at 60 frames a second comes to 18 frames.
constexpr int kFramesBetweenPresses = Hunter::kReactionSeconds / kFrameSeconds;
constexpr float kLongestWayToAHunt = 120;
constexpr float kLongestHunt = 900;

GameOptions GameFor(const Playthrough::Options& options, const std::filesystem::path& folder) {
  // A calendar that stands still, or no two runs would be alike.
  const auto calendar = [] { return *ParseDateTime("2026-06-01 09:00:00"); };
  return {{.dataFolder = folder, .seed = options.seed, .calendar = calendar},
          options.shots.empty() && !options.offscreen ? Display::None : Display::Offscreen};
}

UIState State() { return UIManager::Instance()->uiState; }

// The first state is a win, the other five are losses. In any state not listed a hunt goes on,
// until kLongestHunt stops it.
bool IsEnding(UIState state) {
  using enum UIState;
  return state == BEFORE_LEVELCOMPLETED || state == TIMEUP_FAILED || state == HEALTH_FAILED ||
         state == HEADSHOT_FAILED || state == LUNGSHOT_FAILED || state == ENEMY_FARAR;
}

[[noreturn]] void GiveUp(std::string_view what) {
  throw std::runtime_error(fmt::format("stuck {} on {}; {}", what, NameOf(State()), Hands::WithinReach()));
}

}  // namespace

// folder_ is declared before game_, so its path exists when the game is built, and it outlives the
// game.
Playthrough::Playthrough(const Options& options, int firstLevel)
    : options_(options), game_(GameFor(options, folder_.Path())), hunter_(options.seed) {
  Rendering::SkipFrames(true);
  // The first frame builds the first scene, with its catalogues; the save must be in place before the menus
  // read it.
  Prefs::SetInt(GameplayManager::CURRENTPLAYABLESCENE_PREFS, firstLevel);
  game_.Frame(kFrameSeconds);
  const auto hub = GameplayManager::Instance();
  for (int level = 1; level <= firstLevel; ++level) {
    hub->levelSceneData.at(level).level->UpdateLevelStatus(ItemStatus::UNLOCKED);
  }
  if (firstLevel >= 2) hub->UnlockWeapon(GameplayManager::kGiftWeapon);
  hub->UnlockWeapon(options.weapon);
}

Playthrough::Result Playthrough::Play(int level) {
  if (!options_.shots.empty()) photographer_.emplace(options_.shots / fmt::format("level-{:03}", level + 1));
  Result result;
  while (!result.won && result.tries < kMostTries) {
    ++result.tries;
    GoToHunt(level);
    Hunt(result);
  }
  if (options_.fingerprints) {
    hash_.AddProgress();
    result.hash = hash_.Value();
    // The exchange empties frameHashes_ for the next level, while hash_ runs on.
    result.frameHashes = std::exchange(frameHashes_, {});
  }
  return result;
}

void Playthrough::JumpTo(int level) {
  // The first scene must have finished starting up.
  if (!GameplayManager::Instance()->instancedPlayer) GoToHunt(GameplayManager::Instance()->CurrentLevelNo);
  // The old hunt may still be IN_GAME, which GoToHunt would take for the new one and return at
  // once; the loop below first waits for that state to pass.
  GameplayManager::Instance()->LoadLevel(level);
  while (State() == UIState::IN_GAME) Wait(1);
  GoToHunt(level);
}

void Playthrough::Wait(int frames) {
  for (int i = 0; i < frames; ++i) {
    // Processor time, not elapsed time; it is read again before the fingerprint is taken.
    const std::clock_t start = std::clock();
    game_.Frame(kFrameSeconds);
    const double work = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    // Not counted as the game's work.
    if (options_.fingerprints) {
      hash_.AddFrame();
      frameHashes_.push_back(hash_.Value());
    }
    if (options_.afterFrame) options_.afterFrame(work);
  }
}

void Playthrough::Frame() {
  hunter_.Step(kFrameSeconds);
  Wait(1);
  if (photographer_) photographer_->Watch(kFrameSeconds);
}

void Playthrough::GoToHunt(int level) {
  const Level& goals = *GameplayManager::Instance()->levelSceneData.at(level).level;
  // A level with a head or lung goal admits only kPreciseWeapons; with any other weapon chosen,
  // the gift weapon stands in.
  const bool admitted = (!goals.headshotlevel && !goals.lungsshotLevel) ||
                        std::ranges::count(LevelSelectionUI::kPreciseWeapons, options_.weapon) > 0;
  const int weapon = admitted ? options_.weapon : GameplayManager::kGiftWeapon;
  const double start = Time::Real();
  std::string seen;
  for (int frame = 1; State() != UIState::IN_GAME; ++frame) {
    if (Time::Real() - start > kLongestWayToAHunt) GiveUp("on the way to the hunt");
    if (frame % kFramesBetweenPresses == 0) {
      // A control is pressed one reaction after it was first seen.
      const std::string way = Menus::WayToward(level, weapon);
      // "Play" seen at frame 18 is remembered; if still the way at frame 36, it is pressed and
      // forgotten, so the next control has to be seen twice as well. A failed press leaves it
      // remembered for another try at the next look.
      seen = way == seen && Hands::Press(way) ? "" : way;
    }
    Frame();
  }
}

void Playthrough::Hunt(Result& result) {
  const double start = Time::Real();
  // The hunter counts shots over the whole run, so a try's share is the difference.
  const int shotsBefore = hunter_.Shots();
  result.seconds = 0;
  for (int frame = 1; !IsEnding(State()); ++frame) {
    if (Time::Real() - start > kLongestHunt) GiveUp("in the hunt");
    if (Application::IsPaused() && frame % kFramesBetweenPresses == 0) Hands::Press("Close");
    Frame();
    // Leaves out the frame that brings up the ending.
    if (State() == UIState::IN_GAME) result.seconds += Time::Delta();
  }
  result.shots = hunter_.Shots() - shotsBefore;
  result.won = State() == UIState::BEFORE_LEVELCOMPLETED;
  if (!result.won) result.failures += fmt::format(" {}", NameOf(State()));
}
