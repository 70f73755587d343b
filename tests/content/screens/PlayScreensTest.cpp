/*
 * Plays the running game through its own controls, with fingers, keys and named buttons, and
 * checks what the screens then show and which controls can be pressed. Each test launches the game
 * first, and input posted as raw finger events needs frames to run before its effect can be read.
 * The check for banners serves twice: the tour applies it to its screens at each size, and the
 * touch test applies it to the HUD.
 */
#include "content/ui/Icons.h"
#include "content/ui/Theme.h"
#include "game/KorvelGameplayKit/Scripts/UI/SettingsUI.h"
#include "game/KorvelGameplayKit/Utils/InputControls.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/support/GameTest.h"
#include "tools/common/Hands.h"
#include "tools/common/ScreenTour.h"

namespace {

using enum Input::FingerPhase;

class PlayScreensTest : public GameTest {
 protected:
  // Closing a card may bring up another, so it waits again after each one and returns only when a
  // wait ends with none to close.
  void Settle() {
    do {
      Run(0.7f);
    } while (Hands::CloseServiceCard());
  }

  /// Every control of the game that is within reach lies clear of the banner on show.
  static void ExpectClearOfBanners(const std::string& screen) {
    const auto link = Hands::Find("Visit test ad");
    ASSERT_TRUE(link) << screen;
    // The test ad's link tells which banner is up: if it lies inside the rectangle's area that is
    // the one, otherwise it is the ordinary banner.
    const Rect rectangle = content::theme::RectangleBannerArea();
    const Rect banner = rectangle.Contains(link->position) ? rectangle : content::theme::BannerArea();

    // With the banner in the way, a control that is wholly under it would not be listed.
    Canvas& bannerCanvas = *link->object->GetInParents<Canvas>();
    bannerCanvas.raycaster = false;
    const std::vector<Ui::Control> controls = Ui::PressableControls();
    // Switched back on before any check, so that the banner takes touches again for whatever
    // follows.
    bannerCanvas.raycaster = true;
    EXPECT_FALSE(controls.empty()) << screen << " has no way on";
    for (const Ui::Control& control : controls) {
      // The look pad alone may reach under the banner.
      EXPECT_TRUE(control.name == "Look pad" || !control.area.Overlaps(banner))
          << screen << ": " << control.name;
    }
  }

  // The finger stays down, as no Up follows, so controls held together need different finger
  // numbers. A control that cannot be found throws here.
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
  // The second round goes by way of the settings, from where a single Escape must lead straight
  // back into the hunt and not to the pause screen.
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

TEST_F(PlayScreensTest, ALevelsRewardCanBeTripledOnlyOnce) {
  Launch();
  // The second hunt shows that using up the offer lasts for one reward only and that the next
  // brings it back.
  for (int hunt = 0; hunt < 2; ++hunt) {
    EnterLevel(0);
    Hunt();
    WatchVideo("3x coins");
    EXPECT_TRUE(Sees("3x coins")) << "the screen lingers";
    EXPECT_FALSE(CanPress("3x coins"));
    Press("No thanks");
  }
}

TEST_F(PlayScreensTest, AFingerBringsUpTheTouchControlsAndTheirHintsAndCanTurnTheDial) {
  Launch();
  // It has a scope, but no overlay.
  constexpr int kCrossbow = 1;
  Hub().UpdateCurrentPlayerPrefab(kCrossbow);
  EnterLevel(0);
  Run(2);
  EXPECT_TRUE(Sees("Move the mouse"));
  EXPECT_FALSE(CanPress("Fire"));

  Input::PostFinger(0, Down, {640, 360});
  Frames(2);
  EXPECT_TRUE(Sees("Drag across the screen"));
  EXPECT_FALSE(Sees("Move the mouse"));
  // The dial comes within reach only after the second finger has pressed Aim.
  EXPECT_FALSE(CanPress("Zoom dial"));
  TouchDown(1, "Aim");
  Run(1);
  ExpectClearOfBanners("the HUD");

  const float widest = InputControls::Instance()->GetCurrentZoom();
  TouchDown(2, "Zoom dial");
  // Touching the dial must turn it by itself, without a drag.
  EXPECT_LT(InputControls::Instance()->GetCurrentZoom(), widest - 2);
}

TEST_F(PlayScreensTest, ADraggedSensitivityTakesWholeStepsAndTheSwitchesShowWhatIsOff) {
  Launch();
  Press("Settings");
  const auto& settings = *Screens().settingsUI;
  ASSERT_EQ(settings.zoomAimValueText->text, "40");
  const Vec2 from = Hands::Find("Look sensitivity").value().position;
  Input::PostFinger(0, Down, from);
  // Adding up 7.9 may overshoot 79 by rounding and skip the last move, so the Up below gives the
  // end point itself.
  for (float x = 0; x <= 79; x += 7.9f) {
    Input::PostFinger(0, Move, from + Vec2(x, 0));
    Frames();
  }
  Input::PostFinger(0, Up, from + Vec2(79, 0));
  Frames(2);
  const float dragged = settings.aimSlider->GetValue();
  EXPECT_GT(dragged, 60);
  EXPECT_EQ(dragged, std::round(dragged));
  EXPECT_EQ(settings.aimValueText->text, fmt::format("{:.2f}", dragged));
  // The slider for looking must leave the value for aiming through a sight as it was.
  EXPECT_EQ(settings.zoomAimValueText->text, "40");

  const auto iconOf = [](std::string_view row) {
    return Scenes::FindByName(row)->FindDescendant("Icon")->Get<Image>()->sprite.texture;
  };
  using content::Icon;
  // The first icon of each pair is for on and the second for off, and both switches are expected
  // to start on.
  const std::pair<const char*, std::pair<Icon, Icon>> switches[]{{"Sound", {Icon::Sound, Icon::SoundOff}},
                                                                 {"Music", {Icon::Music, Icon::MusicOff}}};
  for (const auto& [name, icons] : switches) {
    SCOPED_TRACE(name);
    const std::string row = std::string(name) + " row";
    EXPECT_EQ(iconOf(row), content::IconSprite(icons.first).texture);
    Press(name);
    Frames();
    EXPECT_EQ(iconOf(row), content::IconSprite(icons.second).texture);
  }
}

}  // namespace
