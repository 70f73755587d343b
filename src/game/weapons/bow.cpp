#include "game/weapons/bow.h"

#include "platform/animation/Animation.h"

void bow::UpdateMechanism(Stance stance) {
  const bool isaiming = stance == Stance::Aiming;
  if (isaiming != std::exchange(lastaiming, isaiming)) StartSequence(doaim(isaiming));
}

Sequence bow::doaim(bool isaiming) {
  // With no arrow on the string there is nothing to draw or let down.
  if (IsReloading() || currentammo <= 0) co_return;
  if (!isaiming) {
    Play(unaimAnim);
  } else if (!myanimation->IsPlaying(aimAnim->name)) {
    PlayHandling(aimSound);
    const float drawTime = Play(aimAnim);
    co_await WaitSeconds(drawTime);
    canfire = true;
  }
}
