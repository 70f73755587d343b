/*
 * Waits out the fuse, puts the explosion where the grenade lies, then removes the grenade.
 */
#include "game/weapons/grenade.h"

Sequence grenade::Burn() {
  co_await WaitSeconds(waitTime);
  Instantiate(explosion, Object().Position(), Object().Rotation());
  Object().Destroy();
}
