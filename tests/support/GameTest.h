// The fixture for tests of the whole shipped game, played through its controls.
#pragma once

#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"
#include "tests/support/EngineTest.h"

/// The engine starts with the content registered and nothing loaded, so that a test can set preferences
/// before it calls `Launch`. A step that cannot be taken throws, with the controls that were on show.
class GameTest : public EngineTest {
 protected:
  using UIState = Korvel::UIState;

  GameTest();
  void OnStart() override;

  /// Starts the game and waits for the main menu. The cinematic is skipped unless asked for.
  void Launch(bool withCinematic = false);
  /// Quits and launches again.
  void Relaunch();

  static Korvel::UIManager& Screens() { return *Korvel::UIManager::Instance(); }
  static Korvel::GameplayManager& Hub() { return *Korvel::GameplayManager::Instance(); }

  /// Runs frames until `done`, closing any ad or service card that comes up meanwhile.
  void WaitUntil(std::string_view what, const std::function<bool()>& done, float limit = 30);
  /// Waits for the control to be within reach, and clicks it.
  void Press(std::string_view control);
  void PressEscape();
  static bool CanPress(std::string_view control);
  /// Some label on show contains `piece`.
  static bool Sees(std::string_view piece);

  /// Presses a control that offers a video, and watches it to its reward or leaves it early.
  void WatchVideo(std::string_view control);
  void AbandonVideo(std::string_view control);

  /// Loads a level, whatever its lock, and starts it from its intro.
  void EnterLevel(int index);
  /// Presses through a loading level's promotion and intro, up to the HUD.
  void StartFromIntro();
  /// Hunts by mouse and keyboard until the level-end screen.
  void Hunt();

 private:
  void PlayVideo(std::string_view control, float seconds);
};
