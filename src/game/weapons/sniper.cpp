/*
 * Fires one round and works the bolt behind it; after the last round that is left to the reload,
 * which does it once the base class's reload has ended. Alongside the reload, a second sequence
 * hides the magazine for half the length of the reload clip.
 */
#include "game/weapons/sniper.h"

#include "platform/animation/Animation.h"

Sequence sniper::setfire() {
  // Kept from before the count drops, because the choice is needed again after the wait.
  const bool isLastRound = currentammo == 1;
  Flash();
  if (!isLastRound) ShowImpact();
  Discharge();
  if (!isLastRound) PlayShotSound();
  Kick();
  const float shotTime = Play(fireAnim);
  --currentammo;
  co_await WaitSeconds(shotTime);

  // After the last round the reload works the bolt.
  if (!isLastRound) {
    const float boltTime = WorkBolt();
    StartSequence(Ejectshell(shellejectdelay));
    co_await WaitSeconds(boltTime);
  }
  myanimation->Stop();
}

Sequence sniper::setreload() {
  StartSequence(deactivateShell(reloadAnim->length / 2));
  co_await WeaponController::setreload();
  const float boltTime = WorkBolt();
  co_await WaitSeconds(boltTime);
}

float sniper::WorkBolt() {
  PlayHandling(readySound);
  return Play(ejectshellAnim);
}

Sequence sniper::deactivateShell(float waitTime) {
  clipShell->SetActive(false);
  co_await WaitSeconds(waitTime);
  clipShell->SetActive(true);
}

// Brings back a magazine that an interrupted `deactivateShell` left hidden.
void sniper::OnReadied() { clipShell->SetActive(true); }
