// The scope overlay, the zoom dial and the saved sensitivities.
#include "game/KorvelGameplayKit/Utils/InputControls.h"
#include "game/KorvelGameplayKit/Utils/ScopeHandle.h"
#include "game/weapons/PlayerInput.h"
#include "platform/rendering/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/game/weapons/RangeTest.h"

namespace {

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
  EXPECT_FALSE(RunUntil(IsScopeShown, 1));
}

TEST_F(AimTest, TheOverlayMakesWayForAReload) {
  Enter(kRifle);
  Aim(true);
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
  EXPECT_EQ(Dial().CurrentZoom(), 39);
  const struct {
    float angle;
    const char* label;
    float zoom;
  } drags[] = {{24.15f, "1X", 37.96f},
               {9.162f, "2.5X", 15.68f},
               {30, "2.5X", 15.68f},
               {-50, "2.5X", 15.68f},
               {-46.19f, "8X", 5}};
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
  EXPECT_NEAR(Player().mycamera->Get<Camera>()->fieldOfView, 10, 0.01f);
}

TEST_F(AimTest, EachStepOfTheDialMagnifiesAsItsLabelSays) {
  constexpr float kLeeway = 0.1f;
  const auto halfHeight = [](float field) { return std::tan(Radians(field) / 2); };
  Enter(kRifle);
  const std::vector<float>& levels = Controls().zoomLevels;
  for (size_t i = 0; i < levels.size(); ++i) {
    EXPECT_NEAR(halfHeight(levels.front()) / halfHeight(levels[i]), i + 1.0f, kLeeway * (i + 1)) << levels[i];
  }

  // What the player sees, a notch of the wheel at a time, and the sensitivity that goes with it.
  Aim(true);
  Run(1);
  const float widest = halfHeight(Player().mycamera->Get<Camera>()->fieldOfView);
  for (int step = 2; step <= 4; ++step) {
    Input::PostWheel(1);
    Run(1.5f);
    EXPECT_EQ(Dial().zoomText->text, fmt::format("{}X", step));
    const float magnification = widest / halfHeight(Player().mycamera->Get<Camera>()->fieldOfView);
    EXPECT_NEAR(magnification, step, kLeeway * step) << step << "X";
    EXPECT_EQ(Controls().GetCurrentZoomLevel(), step - 1) << step << "X";
  }
}

TEST_F(AimTest, ZoomLevelsMatchTheRoundedFieldOfView) {
  Enter(kRifle);
  for (const auto& [zoom, level] :
       {std::pair{20.4f, 1}, {10.5f, 3}, {12.5f, 3}, {12.6f, 2}, {9.5f, 3}, {5.0f, 7}}) {
    Dial().SetCurrentZoom(zoom);
    EXPECT_EQ(Controls().GetCurrentZoomLevel(), level) << zoom;
  }
  // Between two levels.
  Dial().SetCurrentZoom(12.5f);
  Controls().UpdateCurrentZoom(-20);
  EXPECT_EQ(Controls().GetCurrentZoomLevel(), 0);
}

TEST_F(AimTest, SensitivitiesAreKeptFromRunToRun) {
  Launch();
  EXPECT_EQ(Controls().GetAimSensitivity(), 50);
  Controls().UpdateZoomAimSensitivity(12.5f);
  Relaunch();
  EXPECT_EQ(Controls().GetAimSensitivity(), 50);
  EXPECT_EQ(Controls().GetZoomAimSensitivity(), 12.5f);
}

}  // namespace
