// What moves by itself, and must keep the same time without a window.
#include "platform/rendering/FollowCamera.h"
#include "platform/rendering/FramePlan.h"
#include "platform/rendering/ParticleSystem.h"
#include "platform/rendering/Rendering.h"
#include "platform/rendering/ScreenCapture.h"
#include "platform/rendering/VideoPlayer.h"
#include "platform/time/Time.h"
#include "tests/support/EngineTest.h"

namespace {

using EffectsTest = EngineTest;

// Lifetime and speed are ranges with equal ends and nothing spreads, so where a particle is and
// when it dies can be worked out exactly.
ParticleSystem& AddPuff() {
  auto& system = SceneObject::Create("Puff").Add<ParticleSystem>();
  system.lifetime = {1, 1};
  system.speed = {2, 2};
  system.spread = 0;
  return system;
}

TEST_F(EffectsTest, ParticlesLiveOnGameTimeTimesTheirSimulationSpeed) {
  ParticleSystem& system = AddPuff();
  system.burst = 5;
  system.simulationSpeed = 0.5f;
  system.Object().SetEuler({0, 90, 0});
  Time::SetScale(0.5f);
  Frames();
  system.Play();

  Run(2);
  ASSERT_EQ(system.Particles().size(), 5u);
  // Half of half speed makes 2 seconds into 0.5, which at speed 2 is 1 unit, along X because of
  // the quarter turn. After 4.1 seconds the particles are 1.025 old, past their lifetime of 1.
  EXPECT_NEAR(system.Particles().front().position.x, 1, 0.03f);
  Run(2.1f);
  EXPECT_FALSE(system.IsPlaying());
}

TEST_F(EffectsTest, AStreamEndsWithItsDurationOrItsObjectAndLeavesTheGamesDiceAlone) {
  // Draws from a copy, so the game's own stream stays where it is until the last line compares it.
  const uint64_t nextThrow = Rng(Random::Stream()).Next();
  ParticleSystem& system = AddPuff();
  system.rate = 20;
  system.duration = 0.5f;
  system.Play();
  Run(0.9f);
  // 20 a second for 0.5 seconds gives 10, none of them yet a second old.
  EXPECT_NEAR(system.Particles().size(), 10, 1);

  system.looping = true;
  system.Play();
  Run(3);
  // With a lifetime of 1 second, a steady 20 a second keeps about 20 alive.
  EXPECT_NEAR(system.Particles().size(), 20, 1);
  system.Object().SetActive(false);
  EXPECT_FALSE(system.IsPlaying());
  EXPECT_EQ(Random::Stream().Next(), nextThrow);
}

TEST_F(EffectsTest, AVideoRunsForItsLengthAndIsPaintedOnlyWhenSeen) {
  std::vector<float> painted;
  auto& player = SceneObject::Create("Screen").Add<VideoPlayer>();
  player.targetTexture = std::make_shared<RenderTexture>(2, 2);
  player.clip = std::make_shared<VideoClip>(
      VideoClip{2, 2, [&](float seconds, Bitmap&) { painted.push_back(seconds); }});
  // Game time stands still from here on, yet the video must go on.
  Time::SetScale(0);
  player.Play();

  Run(1.2f);
  EXPECT_TRUE(painted.empty());
  Rendering::PlanFrame();
  Rendering::PlanFrame();
  // Two plans at the same moment paint once, and with the time at which the current picture
  // begins, 1.0, not the 1.2 that have passed.
  EXPECT_EQ(painted, std::vector{1.0f});
  Run(0.9f);
  EXPECT_FALSE(player.IsPlaying());

  player.looping = true;
  player.Play();
  Run(4.5f);
  // The clip lasts 2 seconds, so 4.5 seconds are two rounds and 0.5.
  EXPECT_NEAR(player.Position(), 0.5f, 0.05f);
}

TEST_F(EffectsTest, TheFollowCameraSettlesBesideItsTargetAndOutlivesIt) {
  SceneObject& target = SceneObject::Create("Bullet");
  target.SetPosition({10, 0, 10});
  auto& follower = SceneObject::Create("Chaser").Add<FollowCamera>();
  follower.target = target;
  follower.generalOffset = {0, 3, 3};
  Run(0.1f);
  EXPECT_GT(Distance(follower.Object().Position(), {10, 3, 13}), 5);

  Run(3);
  target.Destroy();
  Run(1);
  // The place is the target's plus the offset, {10, 0, 10} + {0, 3, 3}, and is held after the
  // target is gone; the view runs back along the offset.
  EXPECT_LT(Distance(follower.Object().Position(), {10, 3, 13}), 0.01f);
  EXPECT_LT(Distance(follower.Object().Forward(), Normalized({0, -1, -1})), 0.01f);
}

TEST_F(EffectsTest, WithoutAWindowACaptureIsStillAnRgbPngOfTheScreensSize) {
  Screen::Resize({300, 7});
  const std::string png = ScreenCapture::EncodePng(ScreenCapture::Capture());
  using namespace std::string_literals;
  EXPECT_EQ(png.substr(0, 4), "\x89PNG");
  // The width, the height, 8 bits to a channel, and no opacity.
  EXPECT_EQ(png.substr(16, 10), "\0\0\x01\x2c\0\0\0\x07\x08\x02"s);
}

}  // namespace
