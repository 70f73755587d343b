// Leaving a hunt for the main menu by the buttons of the shipped screens.
#include "game/KorvelGameplayKit/Scripts/UI/UIButtonOnClick.h"
#include "tests/support/GameTest.h"
#include "tools/common/Hands.h"

namespace {

using Korvel::UIButtonOnClick;

class LeavingTest : public GameTest {
 protected:
  /// Pauses the hunt of the first level and returns the pause screen's way out.
  UIButtonOnClick& PauseAHunt() {
    Launch();
    EnterLevel(0);
    PressEscape();
    EXPECT_EQ(Screens().uiState, UIState::PAUSED);
    // Returned by reference so that a test can change the button before pressing it.
    return *Hands::Find("Main menu")->object->Get<UIButtonOnClick>();
  }
  void WaitForTheMenu() {
    // The scene's name alone is not enough: the Play button must be ready to press as well.
    WaitUntil("the menu scene", [] { return Scenes::ActiveName() == "MainMenu" && CanPress("Play"); });
  }
};

TEST_F(LeavingTest, TheMainMenuButtonOfAHuntLoadsTheMenuSceneBehindTheLoadingScreen) {
  PauseAHunt();
  const int loads = Scenes::LoadsRequested();
  Press("Main menu");
  // One press asks for one load at once, before the scene has arrived; the same count after the
  // wait shows that arriving asks for no other.
  EXPECT_EQ(Scenes::LoadsRequested(), loads + 1);
  EXPECT_TRUE(Screens().isLoadingScreenActive);
  EXPECT_EQ(Screens().uiState, UIState::MAIN_MENU);
  WaitForTheMenu();
  EXPECT_EQ(Screens().uiState, UIState::MAIN_MENU);
  EXPECT_EQ(Scenes::LoadsRequested(), loads + 1);
}

TEST_F(LeavingTest, AButtonThatAlsoSwitchesSceneAsksForTheMenuTwiceAndArrivesOnce) {
  PauseAHunt().canSwitchScene = true;
  const int loads = Scenes::LoadsRequested();
  Press("Main menu");
  // One request comes with the change of screen and a second from the button's own switch.
  EXPECT_EQ(Scenes::LoadsRequested(), loads + 2);
  WaitForTheMenu();
  EXPECT_EQ(Screens().uiState, UIState::MAIN_MENU);
  EXPECT_FALSE(Screens().isLoadingScreenActive);
}

TEST_F(LeavingTest, OnTheMenuSceneABackToTheMenuLoadsNothing) {
  Launch();
  Press("Store");
  const int loads = Scenes::LoadsRequested();
  PressEscape();
  EXPECT_EQ(Screens().uiState, UIState::MAIN_MENU);
  // Leaves time for a late request to show up.
  Run(1);
  EXPECT_EQ(Scenes::LoadsRequested(), loads);
  EXPECT_FALSE(Screens().isLoadingScreenActive);
}

}  // namespace
