/*
 * Checks when waits, delayed calls, physics steps and tweens take effect as simulated time passes,
 * and what ends them. Small coroutines note or count their progress, a Probe on the object "owner"
 * starts them, and Frames() or Run() moves the clock. The coroutines write through plain pointers,
 * so the counts and the diary must outlive them.
 */
#include "platform/time/Time.h"

#include <gmock/gmock.h>

#include "platform/time/Tween.h"
#include "platform/time/TweenAnimation.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Probe.h"

namespace {

using testing::ElementsAre;

Sequence NoteAfter(Wait wait, Probe::Diary* diary, std::string note) {
  co_await wait;
  diary->push_back(note);
}

Sequence Count(int* count, std::function<void()> afterEach) {
  while (true) {
    ++*count;
    afterEach();
    co_await WaitEndOfFrame();
  }
}

// The inner sequence has no normal end, so a count of -1 would show that the outer one went on
// after the inner was stopped.
Sequence CountInside(int* count, std::function<void()> afterEach) {
  Sequence inner = Count(count, afterEach);
  co_await inner;
  *count = -1;
}

class Timing : public EngineTest {
 protected:
  void OnStart() override { owner = SceneObject::Create("owner").Add<Probe>(); }

  Ref<Probe> owner;
  Probe::Diary diary;
};

TEST_F(Timing, EachKindOfWaitEndsAtItsPlaceInTheFrame) {
  frameSeconds = 0.025f;
  owner->StartSequence(NoteAfter(WaitEndOfFrame(), &diary, "end"));
  owner->StartSequence(NoteAfter(WaitNextFrame(), &diary, "next"));
  owner->StartSequence(NoteAfter(WaitPhysicsStep(), &diary, "step"));
  owner->CallAfter("Call", 0, [&] { diary.push_back("call"); });
  owner->onFrame = [&] { diary.push_back("frame"); };
  Frames();
  EXPECT_THAT(diary, ElementsAre("step", "frame", "call", "next", "end"));
}

TEST_F(Timing, SlowMotionStretchesGameTimeButNotRealTime) {
  Time::SetScale(0.25f);
  // At quarter speed one game second takes 4 real ones, so after 3.9 only the real wait is over,
  // and after 4.1 both are.
  owner->StartSequence(NoteAfter(WaitSeconds(1), &diary, "game"));
  owner->StartSequence(NoteAfter(WaitRealSeconds(2), &diary, "real"));
  Run(3.9f);
  EXPECT_THAT(diary, ElementsAre("real"));
  Run(0.2f);
  EXPECT_THAT(diary, ElementsAre("real", "game"));
}

TEST_F(Timing, ASequenceCanEndItselfInEveryWay) {
  SequenceHandle handle;
  const std::function<void()> endings[] = {
      [&] { handle.Stop(); },
      [&] { owner->StopAllSequences(); },
      [&] { owner->Object().SetActive(false); },
      [&] { owner->Object().Destroy(); },
  };
  for (const auto& ending : endings) {
    // Each pass needs a new owner, since some endings deactivate or destroy the last one.
    OnStart();
    int count = 0;
    handle = owner->StartSequence(CountInside(&count, [&] {
      if (count == 3) ending();
    }));
    Frames(6);
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(handle.IsRunning());
  }
}

TEST_F(Timing, ASequenceSurvivesDisablingAndEndsWithItsFault) {
  int count = 0;
  owner->StartSequence(CountInside(&count, [&] {
    if (count == 4) Ref<SceneObject>()->Destroy();
  }));
  // Disabling the component leaves its sequences running, unlike deactivating its object.
  owner->SetEnabled(false);
  Frames(6);
  EXPECT_EQ(count, 4);
  EXPECT_THAT(TakeFaults(), ElementsAre(testing::HasSubstr("Probe on owner")));
}

TEST_F(Timing, DelayedCallsSurviveDeactivationAndEndWithTheirComponent) {
  owner->CallAfter("Late", 2, [&] { diary.push_back("late"); });
  owner->CallAfter("Cancelled", 0.501f, [&] { diary.push_back("cancelled"); });
  // Added last but due half a millisecond before the call it cancels, so it must run first even
  // when both fall due in one frame.
  owner->CallAfter("First", 0.5005f, [&] {
    diary.push_back("first");
    owner->CancelCalls("Cancelled");
  });
  owner->Object().SetActive(false);
  owner->Object().DestroyAfter(1);
  Run(3);
  EXPECT_THAT(diary, ElementsAre("first"));
}

TEST_F(Timing, ADestroyedOwnersCallsLetGoOfWhatTheyHoldAtTheEndOfThatFrame) {
  const auto held = std::make_shared<int>(0);
  Ref<Probe> child = owner->Object().AddChild("child").Add<Probe>();
  owner->CallAfter("Far off", 100, [held] { ++*held; });
  child->CallAfter("Far off", 100, [held] { ++*held; });
  // A call made once its owner is doomed goes too.
  child->onFrame = [&] {
    owner->Object().Destroy();
    // One for held itself and one for each pending call: Destroy() has not released them yet.
    EXPECT_EQ(held.use_count(), 3);
    child->CallAfter("Farewell", 100, [held] { ++*held; });
  };
  Frames();
  EXPECT_EQ(held.use_count(), 1);
  Run(101);
  EXPECT_EQ(*held, 0);
}

TEST_F(Timing, DroppingTheTimeScaleMidStepRunsNoBurstOfSteps) {
  frameSeconds = 5;
  int steps = 0;
  owner->onPhysicsStep = [&] {
    ++steps;
    // Scale and step shrink by the same factor, so each later frame still gives about one step: 5
    // + 50 = 55. Dividing the game time left in this frame by the new step would give ten thousand
    // times as many.
    Time::SetScale(0.0001f);
    Time::SetFixedStep(0.0001f * Time::kNormalFixedStep);
  };
  Frames();
  EXPECT_FLOAT_EQ(Time::Delta(), Time::kLongestFrame);
  EXPECT_EQ(steps, 5);
  frameSeconds = 0.02f;
  Frames(50);
  EXPECT_NEAR(steps, 55, 1);
}

TEST_F(Timing, ThePausedAppHoldsEverything) {
  int frames = 0;
  owner->onFrame = [&] { ++frames; };
  // Pauses are counted: two need two resumes, so the first Resume() leaves the app held.
  Application::Pause();
  Application::Pause();
  owner->StartSequence(NoteAfter(WaitRealSeconds(0.5f), &diary, "real"));
  Application::Resume();
  Run(1);
  EXPECT_EQ(frames, 0);
  EXPECT_EQ(Time::Now(), 0);
  Application::Resume();
  Frames();
  EXPECT_EQ(frames, 1);
  EXPECT_TRUE(diary.empty());
  Run(0.6f);
  EXPECT_THAT(diary, ElementsAre("real"));
}

TEST_F(Timing, TweensWaitEaseCompleteAndRewind) {
  SceneObject& coin = owner->Object();
  Tween::Move(coin, {8, 0, 0}, 1).After(0.5f).With(Ease::InBack).Then([&] { diary.push_back("there"); });
  auto& pulse = coin.Add<TweenAnimation>();
  pulse.Play();
  Run(1);
  // After the 0.5 s delay the move is halfway, where the easing gives 2.70158 * 0.125 - 1.70158 *
  // 0.25, about -0.088; 8 times that is -0.7.
  EXPECT_NEAR(coin.Position().x, -0.7f, 0.01f) << "halfway, it is still drawn back";
  EXPECT_GT(coin.LocalScale().x, 1);
  pulse.Rewind();
  Run(1);
  EXPECT_EQ(coin.Position(), Vec3(8, 0, 0));
  EXPECT_EQ(coin.LocalScale(), Vec3(1));
  EXPECT_THAT(diary, ElementsAre("there"));
}

}  // namespace
