// The slow-motion bullet and its camera.
#include "game/KorvelGameplayKit/Utils/Bullet.h"
#include "game/KorvelGameplayKit/Utils/BulletCam.h"
#include "platform/audio/AudioSource.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/Renderer.h"
#include "tests/game/weapons/RangeTest.h"

namespace {

using namespace Korvel;

// Fires the shot that decides the hunt and follows the slowed bullet to a hit, a miss or the end
// of the level. FireLastShot prepares the last kill, shoots, and keeps the deer, the bullet and
// the real time of the trigger. TimeUntil measures every stage from that one moment, so the times
// add up and the stages must be asked for in the order in which they come. ExpectNormalTimeForGood
// then watches that nothing slows time again.
class LastShotTest : public RangeTest {
 protected:
  /// Fires the level's last shot at a deer's lungs.
  void FireLastShot(int weapon, float distance) {
    Enter(weapon);
    deer = AddDeer(distance);
    LeaveOneKill();
    ShootAt(MiddleOf(*deer, Zone::LUNGSSHOT));
    // Real time is used because game time all but stops once the shot is away.
    firedAt = Time::Real();
    bullet = Scenes::FindFirst<Bullet>();
    // A failed assertion leaves only this helper, and the calling test runs on.
    ASSERT_TRUE(bullet);
  }

  /// Real seconds from the trigger until `done`.
  double TimeUntil(const std::function<bool()>& done) {
    EXPECT_TRUE(RunUntil(done));
    return Time::Real() - firedAt;
  }

  // Watches for 15 seconds, so that a late change of the scale is caught too. The fixed step has
  // to come back along with it, or physics would go on in tiny steps.
  void ExpectNormalTimeForGood() {
    EXPECT_FALSE(BulletCam::IsFollowingBullet());
    EXPECT_FALSE(
        RunUntil([] { return Time::Scale() != 1 || Time::FixedStep() != Time::kNormalFixedStep; }, 15));
  }

  /// A few frames.
  static constexpr double kSlack = 0.07;
  Ref<GenericAnimal> deer;
  Ref<Bullet> bullet;
  double firedAt = 0;
};

TEST_F(LastShotTest, AFollowedShotKeepsItsTimeline) {
  FireLastShot(kRifle, 200);
  EXPECT_EQ(Time::Scale(), 0.0025f);
  // The step shrinks with the scale, 0.02 * 0.0025 = 0.00005, so physics still keeps pace with the
  // frames.
  EXPECT_FLOAT_EQ(Time::FixedStep(), 0.00005f);
  EXPECT_EQ(Screens().uiState, UIState::NONE);
  EXPECT_TRUE(bullet->slowmoCamera->IsLive());
  EXPECT_FALSE(bullet->IsFired());

  const Vec3 muzzle = bullet->Object().Position();
  EXPECT_LT(TimeUntil([&] { return bullet->IsFired(); }), kSlack);
  // The scale is held for about three real seconds. That is 0.0075 s of game time, in which the
  // bullet covers 0.75 units.
  EXPECT_NEAR(TimeUntil([] { return Time::Scale() > 0.0025f; }), 3.002, kSlack);
  EXPECT_NEAR(Distance(muzzle, bullet->Object().Position()), 0.75f, 0.03f);
  // The ramp gains 0.25 of scale per real second: (0.7 - 0.0025) / 0.25 = 2.79 s.
  EXPECT_NEAR(TimeUntil([] { return Time::Scale() == 0.7f; }), 3.002 + 2.79, kSlack);

  const double impact = TimeUntil([&] { return deer->isDead; });
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(bullet->slowmoCamera->IsLive());
  EXPECT_EQ(Hub().currentLevelBirdsToKill, 1) << "the report waits for the camera";
  // The camera stays for half a real second after the impact. Only when it lets go is the kill
  // reported, and the frames run below give the report time to arrive.
  EXPECT_NEAR(TimeUntil([] { return !BulletCam::IsFollowingBullet(); }), impact + 0.5, kSlack);
  EXPECT_EQ(Screens().uiState, UIState::IN_GAME);
  Frames();
  EXPECT_EQ(Hub().currentLevelBirdsToKill, 0);
  ExpectNormalTimeForGood();
}

TEST_F(LastShotTest, ABreakingBulletShedsItsSabotBeforeTheRamp) {
  FireLastShot(kHeavy, 200);
  // Taken while the sabot is still a part of the bullet, so that it can be watched after it comes
  // off.
  const Ref<SceneObject> sabot = bullet->myRenderers.at(0)->Object();
  // The sabot comes off two seconds before the ramp starts, while the scale is still held at 0.01.
  EXPECT_NEAR(TimeUntil([&] { return !sabot->Parent(); }), 2.502, kSlack);
  EXPECT_EQ(Time::Scale(), 0.01f);
  EXPECT_NEAR(TimeUntil([] { return Time::Scale() > 0.01f; }), 4.502, kSlack);
  EXPECT_LT(sabot->Position().y, bullet->Object().Position().y - 0.03f);
  // The same rate of 0.25 a second from a higher start: (0.7 - 0.01) / 0.25 = 2.76 s.
  EXPECT_NEAR(TimeUntil([] { return Time::Scale() == 0.7f; }), 4.502 + 2.76, kSlack);
  EXPECT_TRUE(RunUntil([&] { return deer->isDead; }));
}

TEST_F(LastShotTest, AnImpactDuringTheRampPlaysOnSlowedUntilTheReset) {
  FireLastShot(kRifle, 20);
  ASSERT_TRUE(RunUntil([&] { return deer->isDead; }));
  Frames(2);
  // The impact comes before the ramp is done, yet the scale goes straight to 0.7 and stays there
  // until the camera lets go.
  EXPECT_EQ(Time::Scale(), 0.7f);
  ASSERT_TRUE(RunUntil([] { return !BulletCam::IsFollowingBullet(); }, 1));
  ExpectNormalTimeForGood();
}

TEST_F(LastShotTest, NothingElseIsFiredWhileTheCameraFollows) {
  FireLastShot(kRifle, 50);
  // The engine is pointed at the lungs, so this shot would wound if it were let through.
  ShotEngine().Object().LookAt(MiddleOf(*deer, Zone::LUNGSSHOT));
  ShotEngine().Fire(nullptr, {}, true);
  EXPECT_EQ(HealthOf(*deer), 100);
}

TEST_F(LastShotTest, ATreeInTheWayEndsTheShotAndTheHuntGoesOn) {
  // One while time stands still, one in the middle of the ramp.
  for (const float ahead : {0.2f, 25.0f}) {
    FireLastShot(kRifle, 60);
    // The tree is one unit thick, so the extra 0.5 puts its near face `ahead` units from the
    // bullet. At 0.2 it is met during the hold, in which the bullet covers 0.75.
    SceneObject& tree = AddObstacle(bullet->Object().Position() + kForward * (ahead + 0.5f), {4, 4, 1});
    ASSERT_TRUE(RunUntil([&] { return !bullet; }));
    EXPECT_FALSE(deer->isDead);
    EXPECT_EQ(Screens().uiState, UIState::IN_GAME);
    ExpectNormalTimeForGood();

    // With the tree gone, the same deer must still be there to be shot, and that kill must end the
    // hunt.
    tree.SetActive(false);
    ShootAt(MiddleOf(*deer, Zone::LUNGSSHOT));
    EXPECT_TRUE(RunUntil([] { return Screens().uiState == UIState::BEFORE_LEVELCOMPLETED; }));
    Restart();
  }
}

TEST_F(LastShotTest, ABulletThatFallsShortGivesUp) {
  FireLastShot(kRifle, 350);
  // The hold and the ramp are followed by four seconds of game time, which last 4 / 0.7, or about
  // 5.7, real seconds at that scale. The bullet gives up about 11.5 s after the trigger.
  EXPECT_NEAR(TimeUntil([] { return !BulletCam::IsFollowingBullet(); }), 3.002 + 2.79 + 4 / 0.7, 2 * kSlack);
  EXPECT_FALSE(bullet);
  EXPECT_FALSE(deer->isDead);
  ExpectNormalTimeForGood();
}

TEST_F(LastShotTest, LeavingTheLevelInMidFlightRestoresTimeAndShowsNoHud) {
  for (const auto& [weapon, after] :
       {std::pair{kRifle, 0.0f}, {kRifle, 4.0f}, {kHeavy, 1.0f}, {kBelted, 0.5f}}) {
    FireLastShot(weapon, 120);
    Run(after);
    Scenes::Load("MainMenu");
    // Stands for the menu's own state. The frames and the long watch below would show a camera
    // that still brought the HUD back.
    Screens().UpdateUI(UIState::NONE);
    Frames(2);
    ExpectNormalTimeForGood();
    EXPECT_EQ(Screens().uiState, UIState::NONE);
  }
}

TEST_F(LastShotTest, AMachineGunOnlySlowsTime) {
  FireLastShot(kBelted, 70);
  // The scale starts at 0.0001 and has grown for one frame at 0.1 per real second. With frames of
  // 1/60 s that makes about 0.0018.
  EXPECT_EQ(Time::Scale(), 0.0001f + 0.1f * Time::UnscaledDelta());
  EXPECT_FALSE(BulletCam::IsFollowingBullet());
  EXPECT_EQ(Screens().uiState, UIState::IN_GAME);
  ASSERT_TRUE(RunUntil([&] { return deer->isDead; }, 4));
  EXPECT_EQ(Hub().currentLevelBirdsToKill, 0) << "reported at once";
  ExpectNormalTimeForGood();
}

TEST_F(LastShotTest, TheShotgunsLastShellIsNeverFollowed) {
  Enter(kShotgun);
  deer = AddDeer(20);
  LeaveOneKill();
  // One round left makes it the last shell of the clip as well as the last shot of the level.
  Gun().currentammo = 1;
  ShootAt(MiddleOf(*deer, Zone::LUNGSSHOT));
  EXPECT_TRUE(deer->isDead);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(LastShotTest, KillsInTheZoneAimedAt) {
  Enter(kMarksman);
  // Set by hand, since these shots are to be followed without each being the last of the level.
  Hub().CanSlowMotion = true;
  // Slow and uneven frames as well as smooth ones.
  const float frameRates[] = {60, 13, 144};
  int shots = 0;
  for (const AnimalState state : {AnimalState::IDLE, AnimalState::WALK, AnimalState::RUN}) {
    for (const float distance : {20.0f, 70.0f, 150.0f}) {
      for (const Zone zone : {Zone::HEAD_RIGHT, Zone::HEADSHOT, Zone::LUNGSSHOT, Zone::BODY_RIGHT}) {
        SCOPED_TRACE(fmt::format("state {}, zone {}, at {}", static_cast<int>(state), static_cast<int>(zone),
                                 distance));
        // There are three rates and four zones, so the pairing shifts with each distance. Within
        // every state, each zone meets each of the three rates once.
        frameSeconds = 1 / frameRates[shots++ % std::size(frameRates)];
        WaitUntilReady();
        deer = AddDeer(distance, state);
        ShootAt(MiddleOf(*deer, zone));
        ASSERT_TRUE(BulletCam::IsFollowingBullet());
        ASSERT_TRUE(RunUntil([] { return !BulletCam::IsFollowingBullet(); }));
        ASSERT_TRUE(deer->isDead);
        // The middle of the head is at the edge of the brain, and either makes a head shot.
        const EnemyCollider& struck = *deer->deadByAnimalCollider;
        EXPECT_TRUE(zone == Zone::HEAD_RIGHT ? struck.IsHead() : struck.colliderType == zone);
        // Removed so that the next shot can meet only the new deer.
        deer->Object().Destroy();
      }
    }
  }
}

TEST_F(LastShotTest, NoEscapeDuringTheEndingSkipsTheRewardCard) {
  // From the trigger through the bullet's flight, the hand-over to the hunt and the trophy, up to the
  // moment the reward card comes by itself.
  constexpr int kMoments = 30;
  constexpr float kLastMoment = 12.3f;
  frameSeconds = 1.0f / 30;
  for (int moment = 0; moment < kMoments; ++moment) {
    // Spreads the 30 presses evenly from 0 to 12.3 s, about 0.42 s apart.
    const float at = kLastMoment * static_cast<float>(moment) / (kMoments - 1);
    SCOPED_TRACE(fmt::format("Esc at {:.2f} s", at));
    FireLastShot(kRifle, 100);
    bool pressed = false, skipped = false;
    double pressedAt = 0;
    std::vector<UIState> shown;
    (void)RunUntil([&] {
      const double since = Time::Real() - firedAt;
      if (!pressed && since >= at) {
        // A hurried double press that reaches the game in one go.
        Hands::Stroke(Key::Escape);
        Hands::Stroke(Key::Escape);
        pressed = true;
        // Kept so that the single press on Skip comes at least 0.3 s later and is not taken for a
        // part of the double one.
        pressedAt = since;
      } else if (pressed && !skipped && since > pressedAt + 0.3 && CanPress("Skip")) {
        Hands::Stroke(Key::Escape);
        skipped = true;
      }
      Hands::CloseServiceCard();
      // Adds a screen only when it changes, so the list is the order in which the screens came up.
      if (shown.empty() || shown.back() != Screens().uiState) shown.push_back(Screens().uiState);
      // The run ends by the clock and not by a screen, a second past the last moment, so that the
      // final screen has time to show.
      return since > kLastMoment + 1;
    });
    EXPECT_EQ(shown.back(), UIState::BEFORE_LEVELCOMPLETED);
    EXPECT_EQ(std::ranges::count(shown, UIState::LEVEL_COMPLETED), 0);
    EXPECT_TRUE(Sees("Good hunting!"));
    EXPECT_TRUE(CanPress("3x coins"));
    Restart();
  }
}

TEST_F(LastShotTest, OnceTheHuntIsDecidedThePauseButtonStillPausesButEscDoesNot) {
  // Through the second between the deciding moment and the ending's first screen: for a win from the first
  // frame in which the HUD is back after the followed bullet, and for the player's death once he has fallen.
  struct Case {
    bool wins;
    float after;
  };
  constexpr float kDeadly = 2000;
  Enter(kRifle);
  const auto found = Hands::Find("Pause");
  ASSERT_TRUE(found);
  // Copied while the HUD is up, as the tap goes to this spot in every case, whatever is on the
  // screen by then.
  const Vec2 button = found->position;
  for (const bool tap : {true, false}) {
    for (const Case& test :
         {Case{true, 0}, Case{true, 0.4f}, Case{true, 0.95f}, Case{false, 0.1f}, Case{false, 0.9f}}) {
      SCOPED_TRACE(fmt::format("{}, {} after {} s", test.wins ? "a win" : "a death", tap ? "a tap" : "Esc",
                               test.after));
      if (test.wins) {
        FireLastShot(kRifle, 100);
        // The poll stops at the first frame with the HUD back, from which the delay of the case is
        // counted.
        ASSERT_TRUE(RunUntil([] { return Screens().uiState == UIState::IN_GAME; }));
      } else {
        Enter(kRifle);
        Player().Damage(kDeadly);
        ASSERT_TRUE(RunUntil([] { return !Hub().IsHuntOn(); }));
      }
      Run(test.after);
      // The screens' own source, which plays nothing but the click.
      const AudioSource& click = *Screens().Object().Get<AudioSource>();
      ASSERT_EQ(click.clip, Screens().uiBtnClick);
      // The source must be silent beforehand, or a click heard later could not be put down to the
      // gesture.
      ASSERT_FALSE(click.IsPlaying());
      if (tap) {
        Input::PostFinger(0, Input::FingerPhase::Down, button);
        Input::PostFinger(0, Input::FingerPhase::Up, button);
      } else {
        Hands::Stroke(Key::Escape);
      }
      // The ending goes on underneath, closes the pause and comes to its screen.
      const UIState ending = test.wins ? UIState::BEFORE_LEVELCOMPLETED : UIState::HEALTH_FAILED;
      // No frame has run since the press, so the list starts with the screen from before it was
      // handled.
      std::vector<UIState> shown{Screens().uiState};
      bool clicked = false;
      int frames = 0;
      (void)RunUntil([&] {
        // Only the gesture's own frames: closing a card on the way clicks too.
        if (frames++ <= Hands::kGestureFrames) clicked |= click.IsPlaying();
        Hands::CloseServiceCard();
        if (shown.back() != Screens().uiState) shown.push_back(Screens().uiState);
        return shown.back() == ending;
      });
      EXPECT_EQ(clicked, tap);
      // The tap has to bring up the pause exactly once even though the ending closes it again, and
      // Esc must not bring it up at all.
      EXPECT_EQ(std::ranges::count(shown, UIState::PAUSED), tap ? 1 : 0);
      EXPECT_EQ(shown.back(), ending);
      Restart();
    }
  }

  // In the hunt itself the key pauses too, and the pause holds.
  Enter(kRifle);
  Hands::Stroke(Key::Escape);
  Frames(2);
  EXPECT_EQ(Screens().uiState, UIState::PAUSED);
  // Longer than the second in which an ending would have closed the pause.
  Run(3);
  EXPECT_EQ(Screens().uiState, UIState::PAUSED);
}

}  // namespace
