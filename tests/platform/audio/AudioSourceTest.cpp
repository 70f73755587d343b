/*
 * Checks how long a source counts as playing through pitch, pause, loop and one-shots. With no
 * sound device there is nothing to hear, so the tests step frames and measure with TimeLeft until
 * IsPlaying turns false.
 */
#include "platform/audio/AudioSource.h"

#include "platform/time/Time.h"
#include "tests/support/EngineTest.h"

namespace {

AudioClipPtr Clip(float seconds) {
  // The samples come from a callback, and calling it fails the test: timing must rest on the
  // stated length alone.
  return std::make_shared<AudioClip>("clip", seconds, AudioClip::Channels::Mono, []() -> std::vector<float> {
    ADD_FAILURE() << "samples were made in a run without a sound device";
    return {};
  });
}

class AudioSourceTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    source = SceneObject::Create("speaker").Add<AudioSource>();
    source->clip = Clip(1);
  }

  /// In real seconds, up to 10.
  float TimeLeft() {
    // A source that never ends gives about 10 instead of hanging the test.
    int frames = 0;
    for (; source->IsPlaying() && frames * frameSeconds < 10; ++frames) Frames();
    return frames * frameSeconds;
  }

  Ref<AudioSource> source;
};

}  // namespace

TEST_F(AudioSourceTest, PlaysForItsLengthOverItsPitchWhateverTheTimeScale) {
  Time::SetScale(0.01f);
  const float slowest = 1 / AudioSource::kLowestPitch;
  // Pitches of 0 and -1 play at the lowest pitch, so they still come to an end.
  for (const auto& [pitch, seconds] : {std::pair{1.0f, 1.0f}, {2, 0.5f}, {0, slowest}, {-1, slowest}}) {
    source->pitch = pitch;
    source->Play();
    EXPECT_NEAR(TimeLeft(), seconds, 0.02) << pitch;
  }
}

TEST_F(AudioSourceTest, PlayResumesAfterAPauseAndOtherwiseStartsAgain) {
  source->Play();
  Run(0.75f);
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  Run(2);
  source->Play();
  EXPECT_NEAR(TimeLeft(), 0.25, 0.04);

  source->Play();
  Run(0.75f);
  // Playing again without a pause starts over, so a full second is left, not 0.25.
  source->Play();
  EXPECT_NEAR(TimeLeft(), 1, 0.02);
}

TEST_F(AudioSourceTest, ALoopRunsUntilItIsReleasedReplacedOrDeactivated) {
  source->loop = true;
  source->Play();
  Run(3.5f);
  // The loop is 3.5 rounds in, so once released it only finishes the fourth.
  source->loop = false;
  EXPECT_NEAR(TimeLeft(), 0.5, 0.04);

  source->loop = true;
  source->Play();
  source->clip = Clip(2);
  EXPECT_FALSE(source->IsPlaying());

  source->Play();
  source->Object().SetActive(false);
  // A Play on an inactive object is dropped, not kept for when it is active again.
  source->Play();
  source->Object().SetActive(true);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsOutlastAPauseButNotAStop) {
  source->PlayOneShot(nullptr);
  EXPECT_FALSE(source->IsPlaying());
  source->PlayOneShot(Clip(2));
  source->PlayOneShot(Clip(0.5f));
  source->Pause();
  // One-shots overlap, so the longest sets the time: 2 s, not 2.5.
  EXPECT_NEAR(TimeLeft(), 2, 0.02);

  source->PlayOneShot(Clip(2));
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
}
