/*
 * Checks how clips move a small rig, from sampling one track up to fades and animator states.
 * Tests build clips with Slide, put a player on the root with Rig, let time run, and read the
 * arm's X, which tells how far a clip has come or how two are mixed.
 */
#include "platform/animation/Animation.h"

#include "platform/animation/Animator.h"
#include "platform/time/Time.h"
#include "tests/support/EngineTest.h"

namespace {

/// Slides "arm" along X in one second.
std::shared_ptr<const AnimationClip> Slide(std::string name, float from, float to, bool looping = false) {
  const AnimationTrack arm{"arm", {{0, {from, 0, 0}}, {1, {to, 0, 0}}}};
  // The "missing" track names no object in the rig, so each of these clips also shows that an
  // unmatched target does no harm.
  return std::make_shared<AnimationClip>(AnimationClip{std::move(name), 1, looping, {{"missing"}, arm}});
}

class AnimationTest : public EngineTest {
 protected:
  template <class Player>
  Player& Rig() {
    // The arm sits two levels below the player, so a track has to find it by name among the
    // descendants.
    SceneObject& root = SceneObject::Create("rig");
    arm = root.AddChild("shoulder").AddChild("arm");
    return root.Add<Player>();
  }
  float X() const { return arm->LocalPosition().x; }

  Ref<SceneObject> arm;
};

TEST(AnimationTrack, BlendsUnevenKeysAndLeavesUnkeyedPropertiesAlone) {
  // Times outside the keys hold the nearest one, so 0 gives 0 and 9 gives 6. At 2.2 a quarter of
  // the four seconds from 1.2 to 5.2 has passed, which gives 2 + 4 / 4 = 3.
  const AnimationTrack track{"", {{1, Vec3(0)}, {1.1f, Vec3(1)}, {1.2f, Vec3(2)}, {5.2f, Vec3(6)}}};
  for (const auto& [time, x] : {std::pair{0.0f, 0.0f}, {1.05f, 0.5f}, {1.2f, 2}, {2.2f, 3}, {9, 6}}) {
    const Pose pose = track.Sample(time, {.scale = Vec3(7)});
    EXPECT_NEAR(pose.position.x, x, 1e-4f) << time;
    EXPECT_EQ(pose.scale, Vec3(7));
  }
}

TEST_F(AnimationTest, ASingleClipHoldsItsLastPoseAndALoopGoesRound) {
  auto& animation = Rig<Animation>();
  animation.AddClip(Slide("once", 0, 1));
  animation.AddClip(Slide("round", 0, 1, true));
  animation.Play("once");
  Run(0.5f);
  // Neither call may disturb the running clip: 0.5 s and 0.25 s add up to 0.75, where a restart
  // would give 0.25.
  animation.Play("once");
  animation.Play("unknown");
  Run(0.25f);
  EXPECT_NEAR(X(), 0.75f, 0.04f);
  Run(0.5f);
  EXPECT_FALSE(animation.IsPlaying());
  EXPECT_EQ(X(), 1);

  // Half a round plus 0.75 s makes 1.25 rounds, which wraps to 0.25.
  animation.SetPhase("round", 0.5f);
  animation.Play("round");
  Run(0.75f);
  EXPECT_TRUE(animation.IsPlaying("round"));
  EXPECT_NEAR(X(), 0.25f, 0.04f);
}

TEST_F(AnimationTest, RunsAtItsSpeedInGameTimeUntilStopped) {
  auto& animation = Rig<Animation>();
  animation.AddClip(Slide("once", 0, 1));
  animation.SetSpeed("once", 2);
  // One real second is 0.25 s of game time, and at double speed that moves the arm to 0.5. The
  // second run shows that Stop leaves it there.
  Time::SetScale(0.25f);
  animation.Play("once");
  Run(1);
  animation.Stop();
  Run(1);
  EXPECT_NEAR(X(), 0.5f, 0.03f);
}

TEST_F(AnimationTest, AFadeCutsIntoAnotherWithoutAJump) {
  auto& animation = Rig<Animation>();
  animation.AddClip(Slide("right", 10, 10, true));
  animation.AddClip(Slide("left", -10, -10, true));
  animation.CrossFade("right", 1);
  Run(0.5f);
  EXPECT_NEAR(X(), 5, 0.2f);
  // The new fade starts from the mix on screen, about 5, and not from the 10 of "right". One frame
  // covers a small part of the 15 units down to -10.
  animation.CrossFade("left", 1);
  Frames();
  EXPECT_NEAR(X(), 4.75f, 0.2f);
  Run(1);
  EXPECT_EQ(X(), -10);
}

TEST_F(AnimationTest, TheDefaultClipStartsWithItsObjectAndSwitchesParts) {
  auto& animation = Rig<Animation>();
  const AnimationTrack blink{.target = "arm", .active = {{0, true}, {0.5f, false}}};
  animation.defaultClip = std::make_shared<AnimationClip>(AnimationClip{"blink", 1, false, {blink}});
  animation.playAutomatically = true;
  // The second round begins with the arm switched off by the first, so the clip must start over
  // and switch it on again.
  for (int round = 0; round < 2; ++round) {
    animation.Object().SetActive(false);
    EXPECT_FALSE(animation.IsPlaying());
    animation.Object().SetActive(true);
    Run(0.4f);
    EXPECT_TRUE(arm->IsActiveSelf());
    Run(0.2f);
    EXPECT_FALSE(arm->IsActiveSelf());
  }
}

TEST_F(AnimationTest, TheAnimatorFollowsDampedParametersAndLetsAPlayedStateFinish) {
  auto& animator = Rig<Animator>();
  // Order matters: when several conditions hold the earlier state wins, so "rest", which always
  // holds, must follow "walk". "wave" has no condition and is entered by Play.
  animator.states = {
      {"walk", Slide("walk", 5, 5, true), [](const Animator& a) { return a.GetFloat("speed") > 1; }},
      {"rest", Slide("rest", 0, 0, true), [](const Animator&) { return true; }},
      {"wave", Slide("wave", 9, 9)}};
  // A single damped step leaves the speed too low for "walk"; the ten further steps below carry it
  // past 1.
  animator.SetFloat("speed", 4, 2, 0.1f);
  Frames();
  EXPECT_EQ(animator.CurrentState(), "rest");
  for (int i = 0; i < 10; ++i) animator.SetFloat("speed", 4, 2, 0.1f);
  Run(0.5f);
  EXPECT_EQ(X(), 5);

  animator.Play("wave");
  // "wave" lasts one second, so at 0.9 it still holds the arm although the condition of "walk" is
  // met.
  Run(0.9f);
  EXPECT_EQ(X(), 9);
  Run(0.5f);
  EXPECT_EQ(animator.CurrentState(), "walk");
}

}  // namespace
