/*
 * A stroke starts its animation and sound at once, and the hit follows firedelay seconds later as
 * a short ray from the shot engine.
 */
#include "game/weapons/meleeWeapon.h"

#include "game/weapons/VariedSound.h"
#include "game/weapons/raycastfire.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"

void meleeWeapon::melee() {
  Animation& myanimation = *Object().Get<Animation>();
  // A message that arrives while an animation is playing is dropped, not queued.
  if (myanimation.IsPlaying()) return;
  myanimation.Play(Random::Pick(attackAnims)->name);
  PlayVaried(*myAudioSource, attackSound);
  StartSequence(Land());
}

Sequence meleeWeapon::Land() {
  co_await WaitSeconds(firedelay);
  rayfirer->Get<raycastfire>()->fireMelee();
}
