/*
 * Plays a clip at a slightly random pitch: a random value of 0.5 gives 0.95.
 */
#include "game/weapons/VariedSound.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"

void PlayVaried(AudioSource& source, std::shared_ptr<const AudioClip> clip) {
  constexpr float kLowestPitch = 0.9f;
  constexpr float kPitchRange = 0.1f;
  source.clip = std::move(clip);
  source.pitch = kLowestPitch + kPitchRange * Random::Value();
  source.Play();
}
