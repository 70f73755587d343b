// Looking, walking, wounds and death.
#include "game/weapons/camerarotate.h"
#include "game/weapons/playerrotate.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/TouchControls.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "tests/game/weapons/RangeTest.h"

namespace {

// Drives the player with mouse and keys and measures the turn, speed, height and wounds that come
// of it. The tests start with the rifle in hand. Yaw and Pitch give references to the rotation
// fields that the player's own components use, so a test can set the angles as well as read them.
// Look and SpeedHolding run the frames that their input needs before they return.
class PlayerTest : public RangeTest {
 protected:
  void SetUp() override {
    RangeTest::SetUp();
    Enter(kRifle);
  }

  static float& Yaw() { return Player().Object().Get<playerrotate>()->rotationX; }
  static float& Pitch() { return Player().mycamera->Get<camerarotate>()->rotationY; }

  /// Moves the mouse as far as a full deflection would turn in `seconds`.
  void Look(Vec2 direction, float seconds) {
    const int frames = static_cast<int>(std::round(seconds / frameSeconds));
    for (int i = 0; i < frames; ++i) {
      // The travel of one frame is scaled by its length, so one second adds up to the same total
      // in 20 frames as in 144.
      Input::PostMouseTravel(direction * frameSeconds / TouchControls::kLookPerMouseCount);
      Frames();
    }
    // Lets the last travel posted in the loop take effect.
    Frames();
  }

  float SpeedHolding(std::initializer_list<Key> keys) {
    for (const Key key : keys) Hands::Hold(key, true);
    // Half a second to reach full speed. The distance over the next whole second is then the speed
    // itself, and after the release another second lets him come to rest.
    Run(0.5f);
    const Vec3 from = Player().Object().Position();
    Run(1);
    const float distance = Distance(from, Player().Object().Position());
    for (const Key key : keys) Hands::Hold(key, false);
    Run(1);
    return distance;
  }
};

TEST_F(PlayerTest, TurnsAtTheChosenSensitivityWithinItsLimits) {
  EXPECT_NEAR(DeltaAngle(0, Player().mycamera->Euler().x), 5, 0.01f) << "he starts looking down at the field";
  for (const float frameRate : {20.0f, 144.0f}) {
    frameSeconds = 1 / frameRate;
    Yaw() = 0;
    Look({1, 0}, 1);
    // The same turn is expected at both frame rates.
    EXPECT_NEAR(Yaw(), 56.25f, 0.01f);
  }
  Hands::Hold(Key::MouseRight, true);
  Look({-1, 1}, 1);
  // With the aim button held, a second turns 45 degrees instead of 56.25.
  EXPECT_NEAR(Yaw(), 56.25f - 45, 0.1f);
  EXPECT_NEAR(Pitch(), 15 + 45, 0.1f);

  // Three seconds more would bring the yaw to 11.25 - 135 = -123.75 and the pitch to 195, so both
  // are held at their limits of -75 and 70.
  Look({-1, 1}, 3);
  EXPECT_NEAR(DeltaAngle(0, Player().Object().Euler().y), -75, 0.01f);
  EXPECT_EQ(Pitch(), 70);
}

TEST_F(PlayerTest, AShotKicksFiveTimesHarderFromTheHip) {
  Tap(Key::MouseLeft);
  EXPECT_NEAR(Pitch(), 15 + 100 * frameSeconds, 0.001f);
  Hands::Hold(Key::MouseRight, true);
  WaitUntilReady();
  Tap(Key::MouseLeft);
  // The first shot added 100 * frameSeconds and the aimed one adds 20 more. The pitch does not
  // sink back in between.
  EXPECT_NEAR(Pitch(), 15 + 120 * frameSeconds, 0.001f);
}

TEST_F(PlayerTest, WalksSprintsAndCreeps) {
  // Two keys at once give the plain walking speed, so a diagonal is no faster.
  EXPECT_NEAR(SpeedHolding({Key::W, Key::D}), 5, 0.1f);
  EXPECT_NEAR(SpeedHolding({Key::W, Key::Shift}), 8, 0.15f);
  EXPECT_NEAR(SpeedHolding({Key::S, Key::Shift}), 5, 0.1f) << "no sprinting backward";
  Tap(Key::C);
  EXPECT_NEAR(SpeedHolding({Key::A}), 2, 0.05f);
  EXPECT_NEAR(Player().mycamera->LocalPosition().y, 0.9f, 0.01f);
}

TEST_F(PlayerTest, StandsUpOnlyWithHeadroomAndAlsoByJumping) {
  Tap(Key::C);
  // The underside of the bough is at 1.8 - 0.2 = 1.6, too low for him to stand.
  SceneObject& bough = AddObstacle({0, 1.8f, 0}, {3, 0.4f, 3});
  Tap(Key::C);
  EXPECT_TRUE(Player().crouching);

  bough.SetActive(false);
  // One tap both ends the crouch and lifts him off the ground.
  Tap(Key::Space);
  EXPECT_FALSE(Player().crouching);
  Run(0.25f);
  EXPECT_GT(Player().Object().Position().y, 0.6f);
  Run(1);
  EXPECT_NEAR(Player().Object().Position().y, 0, 0.1f);
}

TEST_F(PlayerTest, WoundsShowAndNoCryComesTwiceInARow) {
  std::shared_ptr<const AudioClip> lastCry;
  for (int i = 0; i < 13; ++i) {
    Player().Object().Send("Damage", 75);
    // std::exchange returns the cry before and stores the new one in the same step. The first
    // comparison is with null, so it also checks that there is a cry at all.
    EXPECT_NE(Player().myAudioSource2->clip, std::exchange(lastCry, Player().myAudioSource2->clip));
  }
  Run(4);
  // Thirteen wounds of 75 take 975 of his 1000. The label shows tenths without the remainder, 25
  // as 2, and the flash has the lost share, 0.975.
  EXPECT_EQ(Player().hitpoints, 25) << "nothing heals";
  EXPECT_EQ(Player().healthtext->text, "2");
  EXPECT_NEAR(Player().painflashtexture->FadeAlpha(), 0.975f, 0.01f);
  EXPECT_EQ(Screens().uiState, UIState::IN_GAME);
}

TEST_F(PlayerTest, DeathFailsTheLevelOnceEvenAcrossAPause) {
  Player().Damage(1030);
  Run(0.5f);
  // The hit points go below zero and are shown so: 1000 - 1030 = -30 gives -3.
  EXPECT_EQ(Player().healthtext->text, "-3");
  PauseAndResume();
  // The pause falls between the death and the report of it, which must then still come, and only
  // once.
  EXPECT_EQ(Logged("Level failed"), 0);
  WaitUntil(
      "the failure screen", [] { return Screens().uiState == UIState::HEALTH_FAILED; }, 3);
  EXPECT_EQ(Logged("Level failed due to HEALTHZERO"), 1);
}

}  // namespace
