// The shipped game as it comes out of the speakers.
#include "backends/openal/OpenAlBackend.h"
#include "game/KorvelGameplayKit/Scripts/UI/SettingsUI.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Backend.h"
#include "platform/prefs/Prefs.h"
#include "tests/support/GameTest.h"
#include "tools/common/Hands.h"

namespace {

using openal::OpenAlBackend;

class HeardInPlayTest : public GameTest {
 protected:
  // The preference is saved before Launch so that the game starts with it. The loopback device
  // goes in once the level has run for a second, and PeakOver reads through the pointer kept here,
  // so a test calls this first.
  void StartHunt(bool soundOn) {
    Prefs::SetInt("SOUND_ON", soundOn);
    Launch();
    EnterLevel(1);
    Run(1);
    device = &Backend<AudioBackend>::Install<OpenAlBackend>(OpenAlBackend::Output::Loopback);
  }

  // Records one frame's worth of sound after each frame, so the recording keeps pace with the
  // game, and keeps the largest distance from zero.
  float PeakOver(float seconds) {
    float peak = 0;
    for (float heard = 0; heard < seconds; heard += frameSeconds) {
      Frames();
      for (const float sample : device->Record(frameSeconds)) peak = std::max(peak, std::abs(sample));
    }
    return peak;
  }

  float PeakOfAShot() {
    Hands::Hold(Key::MouseLeft, true);
    const float peak = PeakOver(0.5f);
    Hands::Hold(Key::MouseLeft, false);
    return peak;
  }

  OpenAlBackend* device = nullptr;
};

}  // namespace

TEST_F(HeardInPlayTest, AShotStandsWellOverTheLandWithoutClipping) {
  StartHunt(/*soundOn=*/true);
  // The land is measured before the trigger is pulled, as the shot would otherwise be part of it.
  EXPECT_LT(PeakOver(1), 0.3);
  const float shot = PeakOfAShot();
  EXPECT_GT(shot, 0.35);
  // Full scale is 1; a peak that reaches it counts as clipped.
  EXPECT_LT(shot, 1);
}

TEST_F(HeardInPlayTest, WithTheSoundOffOnlyButtonsAreHeard) {
  StartHunt(/*soundOn=*/false);
  EXPECT_LT(PeakOfAShot(), 1e-4);
  Screens().PlayButtonClick();
  EXPECT_GT(PeakOver(0.2f), 0.1);
}

TEST_F(HeardInPlayTest, TheMenuIsSilentWithBothSettingsOff) {
  Prefs::SetInt("SOUND_ON", 0);
  Prefs::SetInt("MUSIC_ON", 0);
  Launch();
  EXPECT_TRUE(AudioSource::AudibleVoices(AudioListener::Hear()).empty());
  // Switching the sound on in the running menu has to bring voices back without a restart.
  Screens().settingsUI->ToggleSound();
  Run(1);
  EXPECT_FALSE(AudioSource::AudibleVoices(AudioListener::Hear()).empty());
}
