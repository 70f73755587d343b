/*
 * Plays a tone of 100 hertz through the OpenAL backend into a loopback instead of a loudspeaker,
 * and judges the recorded mix by its levels. `Hum` starts a looping source, and `Listen` runs
 * frames and records as much of the mix as each frame lasts. The tests compare what is heard
 * before and after a change. The last sample is carried from one `Listen` to the next, so a click
 * is also caught when it falls exactly on the change between them.
 */
#include "backends/openal/OpenAlBackend.h"

#include <future>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Backend.h"
#include "tests/support/EngineTest.h"

namespace {

using openal::OpenAlBackend;

constexpr float kToneHertz = 100;

std::vector<float> Tone(float seconds) {
  std::vector<float> samples(seconds * AudioClip::kSampleRate);
  for (size_t i = 0; i < samples.size(); ++i) {
    // The cosine starts at its peak, so a source that started without a fade would jump by 0.25,
    // where the tests allow 0.01. One second holds 100 whole waves, so the loop closes without a
    // jump of its own.
    samples[i] = 0.25f * std::cos(2 * kPi * kToneHertz * i / AudioClip::kSampleRate);
  }
  return samples;
}

class OpenAlBackendTest : public EngineTest {
 protected:
  struct Heard {
    float left = 0;
    float right = 0;
    float peak = 0;
    /// The largest jump from one sample to the next.
    float jump = 0;
  };

  void OnStart() override {
    device = &Backend<AudioBackend>::Install<OpenAlBackend>(OpenAlBackend::Output::Loopback);
    listener = SceneObject::Create("ears").Add<AudioListener>();
  }

  AudioSource& Hum(Vec3 position = kZero) {
    AudioSource& source = SceneObject::Create("speaker").Add<AudioSource>();
    source.Object().SetPosition(position);
    // A source at the origin plays flat, equally loud on both sides. Anywhere else it is heard
    // from its place.
    source.spatialBlend = position == kZero ? 0 : 1;
    source.clip = tone;
    source.loop = true;
    source.Play();
    return source;
  }

  /// A fifth of a second of the mix. The levels are those of its second half.
  Heard Listen() {
    Heard heard;
    constexpr int kFrames = 12;
    for (int frame = 0; frame < kFrames; ++frame) {
      Frames();
      const std::vector<float> mix = device->Record(frameSeconds);
      // The samples of left and right alternate, hence the step of 2. Jumps and peaks are taken
      // from the left alone.
      for (size_t i = 0; i < mix.size(); i += 2) {
        heard.jump = std::max(heard.jump, std::abs(mix[i] - std::exchange(lastSample, mix[i])));
        heard.peak = std::max(heard.peak, std::abs(mix[i]));
        // The first half gives fades time to settle and does not count for the levels, but jumps
        // and peaks are watched throughout.
        if (frame < kFrames / 2) continue;
        heard.left = std::max(heard.left, std::abs(mix[i]));
        heard.right = std::max(heard.right, std::abs(mix[i + 1]));
      }
    }
    return heard;
  }

  OpenAlBackend* device = nullptr;
  Ref<AudioListener> listener;
  AudioClipPtr tone =
      std::make_shared<AudioClip>("tone", 1, AudioClip::Channels::Mono, [] { return Tone(1); });
  float lastSample = 0;
};

}  // namespace

TEST_F(OpenAlBackendTest, ASourceIsHeardFromItsSideAndFadesWithDistance) {
  AudioSource& source = Hum({10, 0, 0});
  const Heard near = Listen();
  EXPECT_GT(near.right, 3 * near.left);

  // Turning the listener round moves the source to the left ear. It is also four times as far
  // away, and 10 / 40 gives the quarter expected below.
  listener->Object().SetEuler({0, 180, 0});
  source.Object().SetPosition({40, 0, 0});
  const Heard far = Listen();
  EXPECT_GT(far.left, 3 * far.right);
  EXPECT_NEAR(far.left / near.right, 0.25, 0.02);

  source.spatialBlend = 0;
  const Heard flat = Listen();
  EXPECT_GT(flat.left, 0.1);
  EXPECT_NEAR(flat.left, flat.right, 0.001);
}

TEST_F(OpenAlBackendTest, TheMixerMuteAndListenerSwitchTurnItDownWithoutAClick) {
  AudioSource& source = Hum();
  const Heard start = Listen();
  EXPECT_LT(start.jump, 0.01);
  const float full = start.left;
  source.mixer = std::make_shared<AudioMixer>();
  source.mixerParameter = "music";
  // A level of -6 decibels is a factor of 10^(-6/20), about 0.5. At -80 it is 0.0001, which leaves
  // 0.000025 of the tone.
  source.mixer->SetDecibels("music", -6);
  EXPECT_NEAR(Listen().left / full, 0.5, 0.01);
  source.mixer->SetDecibels("music", -80);
  EXPECT_LT(Listen().left, 1e-4);
  source.mixer = nullptr;

  // Several times, so that the cuts fall on different parts of the wave.
  for (int i = 0; i < 6; ++i) {
    source.mute = !source.mute;
    source.pitch = 1 + i * 0.07f;
    const Heard heard = Listen();
    EXPECT_NEAR(heard.left, source.mute ? 0 : full, 0.002);
    EXPECT_LT(heard.jump, 0.01);
  }

  // The rig that carries the listener is hidden during the intro, and the setting must hold then too.
  listener->SetEnabled(false);
  listener->Object().SetActive(false);
  EXPECT_LT(Listen().left, 1e-4);
  // Exempts this one source: it is heard in full although the listener is still off.
  source.ignoresListenerSwitch = true;
  EXPECT_NEAR(Listen().left, full, 0.002);
}

TEST_F(OpenAlBackendTest, TooManySoundsNeitherClipNorCrowdOutAnImportantOne) {
  // At full strength, 200 tones of 0.25 could add up to 50, far beyond the 1 at which a mix clips.
  for (int i = 0; i < 200; ++i) Hum({-10, 0, 0}).pitch = i % 2 ? 1 : -1;
  const Heard crowd = Listen();
  EXPECT_GT(crowd.left, 0.3);
  EXPECT_LE(crowd.peak, 1.001);

  // Priority 0 must win a place among the 200 that already play. It stands on the other side, so
  // it shows as a gain on the right.
  Hum({10, 0, 0}).priority = 0;
  EXPECT_GT(Listen().right, crowd.right + 0.02);
}

TEST_F(OpenAlBackendTest, FramesGoOnWhileALongClipIsBeingMade) {
  std::promise<void> permission;
  const std::shared_future<void> permitted = permission.get_future();
  tone = std::make_shared<AudioClip>("music", 10, AudioClip::Channels::Mono, [permitted] {
    // The clip cannot be finished before the test permits it. If a frame waited for it, the first
    // `Listen` would never return.
    permitted.wait();
    return Tone(10);
  });
  const AudioSource& source = Hum();
  EXPECT_LT(Listen().left, 1e-4);
  EXPECT_TRUE(source.IsPlaying());

  permission.set_value();
  // How long the clip takes to make is not known, so the test keeps listening until the tone is
  // heard, and gives up after a fixed number of tries.
  for (int tries = 0; tries < 100000 && Listen().left < 0.1; ++tries) std::this_thread::yield();
  EXPECT_GT(Listen().left, 0.1);
}
