// Plays one clip at a time from its object's place, and any number of one-shots over it.
//
// Sound runs on real time, whatever the time scale, and keeps the same time with or without a sound
// device. The fields may be changed at any moment. Disabling the source or its object stops it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/scene/Component.h"

struct Hearing;
struct Voice;

class AudioSource : public Component {
 public:
  /// A lower pitch, zero and below included, plays as this.
  static constexpr float kLowestPitch = 0.2f;

  /// What `Play` starts. Putting another clip here stops the one that is playing.
  AudioClipPtr clip;
  bool playOnEnable = false;
  bool loop = false;
  bool mute = false;
  /// 0 to 1.
  float volume = 1;
  float pitch = 1;
  /// From 0, the same everywhere, to 1, wholly from its place in the world.
  float spatialBlend = 0;
  /// Within this distance it is at full volume; at twice the distance, at half.
  float minDistance = 10;
  /// From 0, kept longest when voices run short, to 256.
  int priority = 128;
  /// The mixer and the fader of it that this source is routed through, if any.
  std::shared_ptr<AudioMixer> mixer;
  std::string mixerParameter;
  /// Heard also while the listener is switched off: the click of a button.
  bool ignoresListenerSwitch = false;

  /// Starts `clip` from its beginning, or carries on if it was paused.
  void Play();
  /// Plays `shot` once, over whatever else is playing. An empty clip is ignored.
  void PlayOneShot(AudioClipPtr shot);
  /// Holds `clip` where it is; one-shots ring out.
  void Pause();
  /// Ends the clip and the one-shots.
  void Stop();
  /// Whether the clip or a one-shot is sounding.
  bool IsPlaying() const;

  // For the engine.

  static void AdvanceAll(float realSeconds);
  static std::vector<Voice> AudibleVoices(const Hearing& hearing);

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  struct Playing {
    explicit Playing(AudioClipPtr started);

    uint64_t id;
    AudioClipPtr clip;
    double seconds = 0;
  };

  bool IsClipPlaying() const { return current_ && !paused_ && current_->clip == clip; }
  float Rate() const { return std::max(pitch, kLowestPitch); }
  void Advance(float realSeconds);
  void AddVoices(const Hearing& hearing, std::vector<Voice>& voices) const;

  std::optional<Playing> current_;
  bool paused_ = false;
  std::vector<Playing> oneShots_;
  /// Taken while there is anything to hear.
  Roster<AudioSource>::Seat seat_;
};
