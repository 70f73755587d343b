// The scope overlay, the zoom dial and the saved sensitivities.
#include "game/KorvelGameplayKit/Utils/InputControls.h"
#include "game/KorvelGameplayKit/Utils/ScopeHandle.h"
#include "game/weapons/PlayerInput.h"
#include "platform/rendering/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/game/weapons/RangeTest.h"

namespace {

// Works the scope, the zoom dial and the sensitivities through posted input, then reads the result
// back from the shared InputControls instance. Aim and DragTo run frames after their input, so a
// test can check the outcome right after calling them. The accessors look the instance up at every
// call, so no reference is carried over a relaunch.
class AimTest : public RangeTest {
 protected:
  static InputControls& Controls() { return *InputControls::Instance(); }
  static ScopeHandle& Dial() { return *Controls().scopeHandle; }
  static bool IsScopeShown() { return Controls().sniperScope->Object().IsActive(); }
  static bool IsCrosshairShown() { return Controls().normalAim->Object().IsActive(); }

  void Aim(bool on) {
    Hands::Hold(Key::MouseRight, on);
    Run(0.2f);
  }

  // Touches a point 170 units from the dial's pivot, where zero degrees lies to its right. The
  // finger has to be down, with frames run, before OnHandleDrag is called, and it is lifted only
  // afterwards.
  void DragTo(float degrees) {
    const Vec2 at =
        Vec2(Dial().scopeHandle->Position()) + 170.0f * Vec2(AngleAxis(degrees, kForward) * kRight);
    Input::PostFinger(0, Input::FingerPhase::Down, at);
    Frames();
    Dial().OnHandleDrag();
    Input::PostFinger(0, Input::FingerPhase::Up, at);
    Frames(2);
  }
};

TEST_F(AimTest, OnlyTelescopicSightsShowTheOverlay) {
  for (const auto& [weapon, overlay] :
       {std::pair{kRifle, true}, {kHeavy, true}, {kCrossbow, false}, {kAssault, false}}) {
    Enter(weapon);
    EXPECT_TRUE(IsCrosshairShown());
    Aim(true);
    EXPECT_EQ(IsScopeShown(), overlay);
    // The weapon's own camera is live exactly when the overlay is not, so the two never show
    // together.
    EXPECT_EQ(Gun().weaponcamera->IsLive(), !overlay);
    EXPECT_FALSE(IsCrosshairShown());
    Aim(false);
    EXPECT_FALSE(IsScopeShown());
    EXPECT_TRUE(Gun().weaponcamera->IsLive());
  }
}

TEST_F(AimTest, AFlickOfTheAimButtonLeavesNoOverlay) {
  Enter(kRifle);
  Hands::Stroke(Key::MouseRight);
  // The condition is polled for a second, so an overlay that showed late, after the button was let
  // go, would fail here too.
  EXPECT_FALSE(RunUntil(IsScopeShown, 1));
}

TEST_F(AimTest, TheOverlayMakesWayForAReload) {
  Enter(kRifle);
  Aim(true);
  // Emptying the clip by hand brings on the reload without a shot. The aim button stays held, so
  // the overlay has to come back by itself.
  Gun().currentammo = 0;
  Run(0.2f);
  EXPECT_FALSE(IsScopeShown());
  WaitUntilReady();
  EXPECT_TRUE(IsScopeShown());
}

TEST_F(AimTest, TheSearchForThePlayerSurvivesAPause) {
  Enter(kRifle);
  // The player whom the controls know goes, and the next comes only during a pause.
  const auto rig = Hub().GetCurrentPlayerWeaponData()->playerPrefab;
  Hub().instancedPlayer->Destroy();
  Frames();
  // With no player left, this search finds nothing and is still open when the pause begins.
  Controls().GetPlayerInput();
  Screens().UpdateUI(UIState::PAUSED);
  Hub().instancedPlayer = Instantiate(rig);
  Hub().playerController = Hub().instancedPlayer->GetInChildren<playercontroller>();
  Press("Resume");
  WaitUntil("the hunt", [] { return Input::IsMouseCaptured(); });
  Aim(true);
  EXPECT_TRUE(IsScopeShown());
}

TEST_F(AimTest, TheDialSetsTheLabelAndTheFieldOfView) {
  Enter(kHeavy);
  EXPECT_EQ(Dial().CurrentZoom(), 20);
  // The label is (21 - zoom) / 2: 19 gives 1X, 16 gives 2.5X and 5 gives 8X. The drags to 30 and
  // -50 lie beyond the outermost angles that work here, 24.15 and -46.19, and leave the dial at 16
  // instead of moving it to its end.
  const struct {
    float angle;
    const char* label;
    float zoom;
  } drags[] = {
      {24.15f, "1X", 19}, {9.162f, "2.5X", 16}, {30, "2.5X", 16}, {-50, "2.5X", 16}, {-46.19f, "8X", 5}};
  for (const auto& drag : drags) {
    DragTo(drag.angle);
    EXPECT_EQ(Dial().zoomText->text, drag.label);
    EXPECT_NEAR(Dial().CurrentZoom(), drag.zoom, 0.011f);
  }
}

TEST_F(AimTest, TheWheelZoomsABoltActionRifleNoFurtherThanItsScopeGoes) {
  Enter(kRifle);
  Aim(true);
  Input::PostWheel(1);
  Frames();
  EXPECT_EQ(Dial().zoomText->text, "2X");
  Input::PostWheel(20);
  Run(1);
  EXPECT_EQ(Dial().zoomText->text, "4X");
  EXPECT_NEAR(Player().mycamera->Get<Camera>()->fieldOfView, 13, 0.01f);
}

TEST_F(AimTest, EachStepOfTheDialTakesATenthOfTheWidestViewOff) {
  /// How much larger a step shows an animal than the step before, at the least.
  constexpr float kVisiblyCloser = 1.1f;
  // Half the height of the view at unit distance. What is seen grows as this shrinks, so the old
  // value over the new one is the gain in size.
  const auto halfHeight = [](float field) { return std::tan(Radians(field) / 2); };
  const auto field = [] { return Player().mycamera->Get<Camera>()->fieldOfView; };
  Enter(kRifle);
  Aim(true);
  Run(1.5f);
  EXPECT_NEAR(field(), 20, 0.02f);

  // The first touch of the dial at rest takes a degree off; a notch of the wheel is a step, as the player
  // sees.
  Input::PostWheel(-1);
  Run(1.5f);
  float before = field();
  // The steps give fields of 19, 17, 15 and 13 degrees. The smallest gain is the one from 19 to
  // 17, about 1.12. The first step has no gain to check, as it is only one degree off the 20 at
  // rest.
  for (int step = 1; step <= 4; ++step) {
    if (step > 1) {
      Input::PostWheel(1);
      Run(1.5f);
    }
    SCOPED_TRACE(fmt::format("{}X", step));
    EXPECT_EQ(Dial().zoomText->text, fmt::format("{}X", step));
    EXPECT_NEAR(field(), 21 - 2 * step, 0.02f);
    if (step > 1) {
      EXPECT_EQ(Controls().GetCurrentZoomLevel(), step - 1);
      EXPECT_GT(halfHeight(before) / halfHeight(field()), kVisiblyCloser);
    }
    before = field();
  }
}

TEST_F(AimTest, ZoomLevelsMatchTheRoundedFieldOfView) {
  Enter(kRifle);
  // The order of the rows matters. An odd rounded field gives level (19 - field) / 2, so 17.4
  // becomes 17 and level 1, and 12.6 becomes 13 and level 3. A half goes to the even neighbour, so
  // 12.5 becomes 12 and 13.5 becomes 14; these match no level and the one before stays.
  for (const auto& [zoom, level] :
       {std::pair{17.4f, 1}, {12.5f, 1}, {13.5f, 1}, {12.6f, 3}, {11.5f, 3}, {4.6f, 7}}) {
    Dial().SetCurrentZoom(zoom);
    EXPECT_EQ(Controls().GetCurrentZoomLevel(), level) << zoom;
  }
  // Between two levels.
  Dial().SetCurrentZoom(12.5f);
  Controls().UpdateCurrentZoom(-20);
  // The level drops to 0 here and does not keep the 7 of the last row.
  EXPECT_EQ(Controls().GetCurrentZoomLevel(), 0);
}

TEST_F(AimTest, SensitivitiesAreKeptFromRunToRun) {
  Launch();
  EXPECT_EQ(Controls().GetAimSensitivity(), 50);
  // Only the zoomed value is changed, so the 50 read after the relaunch also shows that the two
  // are kept apart.
  Controls().UpdateZoomAimSensitivity(12.5f);
  Relaunch();
  EXPECT_EQ(Controls().GetAimSensitivity(), 50);
  EXPECT_EQ(Controls().GetZoomAimSensitivity(), 12.5f);
}

}  // namespace
