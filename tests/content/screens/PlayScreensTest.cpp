#include "content/ui/Theme.h"
#include "game/KorvelGameplayKit/Utils/InputControls.h"
#include "tests/support/GameTest.h"
#include "tools/common/Hands.h"
#include "tools/common/ScreenTour.h"

namespace {

using enum Input::FingerPhase;
using Korvel::GameplayManager;

class PlayScreensTest : public GameTest {
 protected:
  void Settle() {
    do {
      Run(0.7f);
    } while (Hands::CloseServiceCard());
  }

  /// Every control of the game that is within reach lies clear of the banner on show.
  static void ExpectClearOfBanners(const std::string& screen) {
    const std::vector<Ui::Control> controls = Ui::PressableControls();
    const auto isBanner = [](const Ui::Control& control) { return control.name == "Visit test ad"; };
    const auto link = std::ranges::find_if(controls, isBanner);
    ASSERT_NE(link, controls.end()) << screen;
    const Rect rectangle = content::theme::RectangleBannerArea();
    const Rect banner = rectangle.Contains(link->position) ? rectangle : content::theme::BannerArea();
    EXPECT_GT(controls.size(), 1u) << screen << " has no way on";
    for (const Ui::Control& control : controls) {
      if (isBanner(control) || control.name == "Look pad") continue;
      EXPECT_FALSE(control.area.Overlaps(banner)) << screen << ": " << control.name;
    }
  }

  void TouchDown(int finger, std::string_view control) {
    Input::PostFinger(finger, Down, Hands::Find(control).value().position);
    Frames(2);
  }
};

TEST_F(PlayScreensTest, NoBannerCoversAControlOnAnyScreen) {
  Launch();
  for (const Vec2 size : ScreenTour::kScreenSizes) {
    SCOPED_TRACE(size.x);
    Screen::Resize(size);
    ScreenTour::Run([this] { Settle(); }, ExpectClearOfBanners);
  }
}

TEST_F(PlayScreensTest, EscapePausesAndFindsItsWayBackFromTheSettingsWithoutLosingTheHunt) {
  Launch();
  EnterLevel(0);
  for (const bool throughSettings : {false, true}) {
    PressEscape();
    Settle();
    EXPECT_TRUE(Hub().GamePaused);
    EXPECT_TRUE(Sees("W A S D"));
    if (throughSettings) {
      Press("Settings");
      EXPECT_TRUE(Sees("Main menu"));
    }
    PressEscape();
    EXPECT_EQ(Screens().uiState, UIState::IN_GAME);
    EXPECT_FALSE(Hub().GamePaused);
  }
}

TEST_F(PlayScreensTest, AFingerBringsUpTheTouchControlsAndTheirHintsAndCanTurnTheDial) {
  Launch();
  Hub().UpdateCurrentPlayerPrefab(GameplayManager::kGiftWeapon);
  EnterLevel(0);
  Run(2);
  EXPECT_TRUE(Sees("Move the mouse"));
  EXPECT_FALSE(CanPress("Fire"));

  Input::PostFinger(0, Down, {640, 360});
  Frames(2);
  EXPECT_TRUE(Sees("Drag across the screen"));
  EXPECT_FALSE(Sees("Move the mouse"));
  TouchDown(1, "Aim");
  Run(1);
  ExpectClearOfBanners("the HUD");

  const float widest = InputControls::Instance()->GetCurrentZoom();
  TouchDown(2, "Zoom dial");
  EXPECT_LT(InputControls::Instance()->GetCurrentZoom(), widest - 2);
}

}  // namespace
