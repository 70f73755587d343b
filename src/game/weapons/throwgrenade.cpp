#include "game/weapons/throwgrenade.h"

#include "game/KorvelGameplayKit/Scripts/Names.h"
#include "game/weapons/VariedSound.h"
#include "game/weapons/weaponselector.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Scenes.h"

namespace {

/// The upward part of a throw, as a share of its force.
constexpr float kLob = 0.25f;

}  // namespace

void throwgrenade::throwstuff() {
  if (!player) player = Scenes::FindByName("playerController");
  inventory = player->Get<weaponselector>();
  Animation& myanimation = *Object().Get<Animation>();
  if (myanimation.IsPlaying() || inventory->grenade < 1) return;

  --inventory->grenade;
  inHand_ = true;
  PlayVaried(*myAudioSource, throwSound);
  myanimation.Play(Korvel::kThrowClip);
  StartSequence(LetFly());
}

Sequence throwgrenade::LetFly() {
  co_await WaitSeconds(ejectdelay);
  inHand_ = false;
  SceneObject& thrown = Instantiate(projectile, Object().Position(), Object().Rotation());
  thrown.Get<RigidBody>()->AddRelativeForce({0, kLob * throwforce, throwforce});
}

// A throw that a pause cuts short puts its grenade back.
void throwgrenade::OnDisable() {
  if (std::exchange(inHand_, false) && inventory) ++inventory->grenade;
}
