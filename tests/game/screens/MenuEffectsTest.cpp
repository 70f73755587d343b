/*
 * Runs three menu effects on bare scene objects, without starting the game. Each test builds its
 * object, lets simulated time pass and then compares the object's scale, position or yaw with the
 * value expected at that moment.
 */
#include "game/KorvelGameplayKit/Scripts/UI/AnimalViewCamRotator.h"
#include "game/KorvelGameplayKit/Scripts/UI/PopupAnimation.h"
#include "game/KorvelGameplayKit/Scripts/UI/Rotator.h"
#include "platform/input/Input.h"
#include "tests/support/EngineTest.h"

namespace {

using MenuEffectsTest = EngineTest;

// The angle is measured from zero with a sign, so a yaw of 359 degrees reads as -1 and still
// counts as close to 0.
float YawOf(const SceneObject& object) { return DeltaAngle(0, object.Euler().y); }

TEST_F(MenuEffectsTest, APopupSwellsSettlesDriftsAndHides) {
  SceneObject& label = Build("Label", [](SceneObject& object) {
    auto& popup = object.Add<Korvel::PopupAnimation>();
    popup.move = popup.hideAfterAnim = true;
  });
  Run(0.1f);
  // Hidden in mid-swell, it must not come back any larger.
  label.SetActive(false);
  label.SetActive(true);
  Run(0.25f);
  EXPECT_NEAR(label.LocalScale().x, 1.25, 0.05);
  Run(1.2f);
  EXPECT_EQ(label.LocalScale().x, 1);
  EXPECT_NEAR(label.Position().y, 1, 0.1);
  Run(1.1f);
  EXPECT_FALSE(label.IsActive());
  // Hiding puts the label back where it began; otherwise each showing would start higher than the
  // last.
  EXPECT_EQ(label.Position(), kZero);
}

TEST_F(MenuEffectsTest, TheShowcaseCameraSwingsOutAndBack) {
  const SceneObject& camera =
      Build("Camera", [](SceneObject& object) { object.Add<Korvel::AnimalViewCamRotator>(); });
  Run(6);
  // Six seconds out bring about 6 degrees, and six more bring it back to 0.
  EXPECT_NEAR(YawOf(camera), 6, 0.1);
  Run(6);
  EXPECT_NEAR(YawOf(camera), 0, 0.1);
}

TEST_F(MenuEffectsTest, ARotatorTurnsByItselfStopsUnderATapAndFollowsADrag) {
  SceneObject& model = SceneObject::Create("Model");
  auto& rotator = SceneObject::Create("Stage").Add<Korvel::Rotator>();
  rotator.objectToRotate = model;
  rotator.rotateSpeed = 30;
  Run(1);
  // Left alone at a rotateSpeed of 30, the model turns 5 degrees in a second.
  EXPECT_NEAR(YawOf(model), 5, 0.1);

  // Both drags share x, so the second goes on from 800, where the first one ended.
  float x = 900;
  const auto dragLeft = [&](int frames) {
    while (frames-- > 0) {
      Input::PostMousePosition({x -= 5, 300});
      Frames();
    }
  };
  rotator.OnPointerDown({.position = {x, 300}});
  dragLeft(20);
  // The first 100 units of the drag turn nothing, and the model's own turning has stopped too. The
  // next 300 units add about 60 degrees, from 5 to 65.
  EXPECT_NEAR(YawOf(model), 5, 0.1);
  dragLeft(60);
  EXPECT_NEAR(YawOf(model), 65, 2);
}

}  // namespace
