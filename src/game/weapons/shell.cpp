/*
 * Turns a new case by a random angle and sets its removal; the first hit changes its layer, and
 * hits stay silent while a sound still plays.
 */
#include "game/weapons/shell.h"

#include <bit>

#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/scene/SceneObject.h"

void shell::OnFirstFrame() {
  Object().DestroyAfter(waitTime);
  Object().Rotate(kUp, Random::Range(-90.0f, 90.0f));
}

void shell::OnCollision(const Collision&) {
  // The lowest set bit gives the layer number: a mask of 8 gives 3.
  Object().SetLayer(std::countr_zero(desiredmask));
  if (myAudioSource->IsPlaying()) return;
  myAudioSource->clip = Random::Pick(shellsounds);
  myAudioSource->Play();
}
