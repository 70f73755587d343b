/*
 * Runs a shot and a reload as timed sequences. A shot takes one round and then works the pump and
 * throws out the case, except after the last round, when the reload's closing movement does that.
 * The reload moves single shells out of the reserve until the gun is full or the reserve is empty.
 */
#include "game/weapons/shotgun.h"

#include "game/weapons/raycastfire.h"

namespace {

/// How far into its clip a shell is home.
constexpr float kInsertShare = 0.4f;

}  // namespace

Sequence shotgun::setfire() {
  const bool isLastRound = currentammo == 1;
  Flash();
  if (isLastRound) {
    weaponfirer->Fire(fireSound, {}, true);
  } else {
    ShowImpact();
    Discharge();
    PlayShotSound();
  }
  Kick();
  const float shotTime = Play(fireAnim);
  --currentammo;
  co_await WaitSeconds(shotTime);
  if (isLastRound) co_return;

  PlayHandling(pumpSound);
  const float pumpTime = Play(pumpAnim);
  StartSequence(ejectshell(shellejectdelay));
  co_await WaitSeconds(pumpTime);
}

Sequence shotgun::setreload() {
  handshell->SetActive(false);
  const float turnTime = Play(toreloadAnim);
  co_await WaitSeconds(turnTime);

  while (currentammo < clipSize && ammo > 0) {
    handshell->SetActive(true);
    PlayHandling(reloadonceSound);
    const float shellTime = Play(reloadonceAnim);
    co_await WaitSeconds(shellTime * kInsertShare);
    // The round is counted once the shell is home: in a 1-second clip, 0.4 s pass before this and
    // 0.6 s after. A reload cut short earlier has taken nothing for this shell.
    TakeFromReserve(1);
    handshell->SetActive(false);
    co_await WaitSeconds(shellTime * (1 - kInsertShare));
  }

  PlayHandling(reloadlastSound);
  const float closingTime = Play(reloadlastAnim);
  StartSequence(ejectshell(shellejectdelay));
  co_await WaitSeconds(closingTime);
}
