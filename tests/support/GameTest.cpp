/*
 * Plays the game as a user would, by pressing named controls and running frames until the screen
 * answers. Most steps go through `WaitUntil`, which clears service cards out of the way and throws
 * through `GiveUp` when time runs out.
 */
#include "tests/support/GameTest.h"

#include <algorithm>
#include <stdexcept>

#include "content/Content.h"
#include "content/Progress.h"
#include "platform/core/Strings.h"
#include "platform/prefs/Prefs.h"
#include "tools/common/Hands.h"
#include "tools/common/Hunter.h"

namespace {

constexpr float kWholeVideo = 3.5f;
constexpr float kLongestHunt = 300;

[[noreturn]] void GiveUp(std::string_view what) {
  throw std::runtime_error(fmt::format("waited in vain for {}; {}", what, Hands::WithinReach()));
}

}  // namespace

GameTest::GameTest() {
  frameSeconds = 1.0f / 30;
  // `Restart` hands `settings` to the engine, so this must be set before `SetUp` runs.
  settings.holdsProgress = content::HoldsProgress;
}

void GameTest::OnStart() { content::RegisterContent(); }

void GameTest::Launch(bool withCinematic) {
  // With the cinematic asked for, the preference is left as it is, not switched on.
  if (!withCinematic) Prefs::SetInt(Korvel::GameplayManager::INTRO_CUTSCENE, 0);
  Scenes::Load(content::kFirstScene);
  WaitUntil(
      "the main menu", [] { return Scenes::ActiveName() == "MainMenu" && CanPress("Play"); }, 60);
}

void GameTest::Relaunch() {
  Restart();
  Launch();
}

void GameTest::WaitUntil(std::string_view what, const std::function<bool()>& done, float limit) {
  // Time is counted in game seconds, one gesture's frames per round, and `done` is asked once a
  // round.
  for (float waited = 0; !done(); waited += Hands::kGestureFrames * frameSeconds) {
    if (waited > limit) GiveUp(what);
    Hands::CloseServiceCard();
    Frames(Hands::kGestureFrames);
  }
}

void GameTest::Press(std::string_view control) {
  // A screen that the test has just brought up is laid out in the next frame.
  Frames();
  // The condition does the pressing itself and holds once a press succeeds. While a service card
  // is up it does not try, and `WaitUntil` closes the card first.
  WaitUntil(control, [control] { return !Hands::ServiceCross() && Hands::Press(control); });
  Frames(Hands::kGestureFrames);
}

void GameTest::PressEscape() {
  Hands::Stroke(Key::Escape);
  Frames(Hands::kGestureFrames);
}

bool GameTest::CanPress(std::string_view control) { return Hands::Find(control).has_value(); }

bool GameTest::Sees(std::string_view piece) {
  return std::ranges::any_of(Ui::ShownTexts(),
                             [piece](const std::string& text) { return Contains(text, piece); });
}

void GameTest::WatchVideo(std::string_view control) { PlayVideo(control, kWholeVideo); }

void GameTest::AbandonVideo(std::string_view control) { PlayVideo(control, 0); }

void GameTest::PlayVideo(std::string_view control, float seconds) {
  Press(control);
  // `RunUntil` rather than `WaitUntil`, which would close the video as a service card before it
  // had run for `seconds`.
  if (!RunUntil(Application::IsPaused, 5)) GiveUp("a video");
  Run(seconds);
  WaitUntil("the end of the video", [] { return !Application::IsPaused(); });
  Frames(Hands::kGestureFrames);
}

void GameTest::EnterLevel(int index) {
  Hub().LoadLevel(index);
  StartFromIntro();
}

void GameTest::StartFromIntro() {
  WaitUntil("the hunt", [] {
    if (Screens().uiState == UIState::IN_GAME && !Screens().isLoadingScreenActive) return true;
    // Pressing is a side effect of the waiting: each round tries one button, then the other, until
    // the HUD is up.
    if (!Hands::Press("Ready")) Hands::Press("Start");
    return false;
  });
}

void GameTest::Hunt() {
  Hunter hunter(settings.seed);
  const bool won = RunUntil(
      [&] {
        // The hunter acts before every frame, which `WaitUntil` would not allow, as it runs
        // several frames between two checks.
        hunter.Step(frameSeconds);
        return Screens().uiState == UIState::BEFORE_LEVELCOMPLETED || Screens().unLockWepaonPanal->IsActive();
      },
      kLongestHunt);
  if (!won) GiveUp("the end of the hunt");
}
