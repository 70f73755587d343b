/*
 * On its first frame the blast sets its own removal time, plays a sound, then goes through the
 * colliders in its radius, pushing those that have a body and sending damage upward from each.
 */
#include "game/weapons/explosionForce.h"

#include "game/KorvelGameplayKit/Scripts/Names.h"
#include "game/weapons/VariedSound.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr float kLift = 3;

}  // namespace

void explosionForce::OnFirstFrame() {
  Object().SetEuler(myrotation);
  Object().DestroyAfter(waitTime);
  PlayVaried(*myaudio, Random::Pick(explodeSounds));

  const Vec3 centre = Object().Position();
  for (const auto& collider : Physics::OverlapSphere(centre, radius)) {
    if (const auto body = collider->Body()) body->AddExplosionForce(power, centre, radius, kLift);
    // The damage does not fall with distance, and it goes to colliders without a body as well.
    collider->Object().SendUpward(Korvel::kDamageMessage, damage);
  }
}
