// The menu music. It plays on from screen to screen, until it is switched off or its object goes.
#pragma once

#include <memory>
#include <vector>

#include "game/KorvelGameplayKit/Utils/Singleton.h"

class AudioSource;
class AudioClip;

/// Its object also carries an `AudioSource`.
class BackgroundMusic : public Singleton<BackgroundMusic> {
 public:
  std::vector<std::shared_ptr<const AudioClip>> backgroundMusics;

  /// Loops one of the clips, unless the music is switched off or already playing.
  void PlayBGMusic();
  void StopBGMusic();

 protected:
  void OnCreate() override;

 private:
  Ref<AudioSource> myAudioSource;
};
