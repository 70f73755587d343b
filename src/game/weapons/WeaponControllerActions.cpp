// What a weapon does: shots, reloads, and the hand-offs to the knife and the grenade.
#include "game/KorvelGameplayKit/Utils/InputControls.h"
#include "game/weapons/PlayerInput.h"
#include "game/weapons/VariedSound.h"
#include "game/weapons/WeaponController.h"
#include "game/weapons/camerarotate.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/weaponselector.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/input/TouchControls.h"
#include "platform/physics/RigidBody.h"
#include "platform/rendering/ImpactEffects.h"
#include "platform/time/Time.h"

namespace {

constexpr float kHardestKick = -0.05f;
constexpr float kSmokeTime = 1;
constexpr Vec3 kEjectForce{30, 80, 0};
constexpr Vec3 kEjectTorque{500, 20, 800};
constexpr float kGrenadeGap = 1;

}  // namespace

void WeaponController::fire() {
  // A pull during a clip is dropped, not queued. The handle is kept so that `IsClipPlaying` also
  // covers a cycle that is waiting between two clips.
  if (currentammo > 0 && !IsClipPlaying() && !IsShotRefused()) fireCycle_ = StartSequence(setfire());
  if (currentammo <= 0) reload();
}

Sequence WeaponController::setfire() {
  Flash();
  ShowImpact();
  Discharge();
  PlayShotSound();
  Kick();
  Play(fireAnim, fireAnimSpeed);
  --currentammo;
  // The case runs in a sequence of its own, so its delay does not hold up the shot.
  if (traits_.ejectsAtShot) StartSequence(ejectshell(shellejectdelay));
  // Nothing is awaited here; this statement is what makes the function a coroutine, as its return
  // type requires.
  co_return;
}

void WeaponController::Discharge() {
  weaponfirer->firePosition = muzzle->Position();
  weaponfirer->Fire(fireSound, bulletPrefab, traits_.followsBullet);
}

void WeaponController::ShowImpact() {
  if (const auto effects = ImpactEffects::Find()) effects->ShowBulletHit();
}

void WeaponController::PlayShotSound() { PlayVaried(*fireAudioSource, fireSound); }

void WeaponController::Kick() {
  // The offset is negative, so with the default limit the model jumps back by 0.01 to 0.05.
  // `TakeStance` brings it back to its pose over the next frames.
  Object().SetLocalPosition(Object().LocalPosition() +
                            kForward * Random::Range(kHardestKick, traits_.kickLimit));
  cameracontroller->dorecoil(recoil);
}

// In quick fire each shot starts the smoke afresh, and has its own full second of it.
void WeaponController::Flash() {
  flash_.Stop();
  ShowMuzzleSmoke(false);
  flash_ = StartSequence(flashthemuzzle());
}

Sequence WeaponController::flashthemuzzle() {
  ShowMuzzleSmoke(true);
  co_await WaitSeconds(kSmokeTime);
  ShowMuzzleSmoke(false);
}

void WeaponController::ShowMuzzleSmoke(bool show) {
  // A weapon may do without a smoke object.
  if (muzzlesmoke) muzzlesmoke->SetActive(show);
}

Sequence WeaponController::ejectshell(float waitTime) {
  co_await WaitSeconds(waitTime);
  const auto body = Instantiate(shell, shellPos->Position(), shellPos->Rotation()).Get<RigidBody>();
  // Force and torque are in the case's own axes, and it starts with the rotation of `shellPos`. It
  // therefore leaves the gun on the same side whichever way the player faces.
  body->AddRelativeForce(kEjectForce);
  body->AddRelativeTorque(kEjectTorque);
}

void WeaponController::HandleEmptyClip() {
  if (ammo > 0) {
    reload();
    return;
  }
  // `canreload` stays false until `pickAmmo` brings rounds or a reserve is otherwise handed over
  // through it; `canfire` has to be cleared afresh each frame.
  canfire = canreload = false;
  // A held trigger asks for the click every frame. The test keeps it from sounding over a handling
  // sound that is still playing.
  if (WantsEmptyClick() && !myAudioSource->IsPlaying()) myAudioSource->PlayOneShot(emptySound);
}

bool WeaponController::WantsEmptyClick() const { return Commands().IsFireButtonPressed(); }

void WeaponController::reload() {
  // An empty clip calls this every frame, so repeated calls must do nothing. The first one after
  // the fire clip has ended gets through.
  if (IsClipPlaying() || !canreload || isreloading || ammo <= 0) return;
  isreloading = true;
  // Cleared here and not in `RunReload`, which runs again after a pause. Otherwise a pause late in
  // the reload would refill twice: with a clip of 8 and a reserve of 20, that would leave 4 in
  // reserve instead of 12.
  refilled_ = false;
  if (const auto controls = InputControls::Instance(); controls && UsesScopeView())
    controls->HideAllControls();
  StartSequence(RunReload());
}

Sequence WeaponController::RunReload() {
  inventory->canswitch = false;
  canaim = false;
  // If a pause ends the sequence during this wait, `isreloading` stays true, which tells
  // `PickUpAfterPause` to start the reload over.
  co_await setreload();
  isreloading = false;
  canaim = true;
  inventory->canswitch = true;
  if (const auto controls = InputControls::Instance(); controls && UsesScopeView())
    controls->ShowAllControls();
}

Sequence WeaponController::setreload() { return ReloadWith(reloadAnim, reloadSound); }

Sequence WeaponController::ReloadWith(Clip clip, Sound sound) {
  PlayHandling(sound);
  // A clip of 3 s refills after 1.5 s and holds the reload open for the other 1.5 s.
  const float half = Play(clip) / 2;
  co_await WaitSeconds(half);
  Refill();
  co_await WaitSeconds(half);
}

void WeaponController::Refill() {
  if (std::exchange(refilled_, true)) return;
  currentammo = 0;
  // With a clip size of 20, 5 rounds left and 12 in reserve, the new clip holds 12 and the reserve
  // drops to 0.
  TakeFromReserve(std::min(clipSize, ammo));
}

void WeaponController::TakeFromReserve(int rounds) {
  currentammo += rounds;
  ammo -= rounds;
  inventory->UpdateCurrentWeaponAmmo(ammo);
}

void WeaponController::StartHandOffs() {
  const float now = static_cast<float>(Time::SinceSceneLoad());
  // The time of the last throw is kept in the selector, not in this weapon. After a throw at 10 s,
  // the next must come later than 11 s.
  if (TouchControls::Button("ThrowGrenade") && !IsBusy() && canfire && inventory->grenade > 0 &&
      now > inventory->lastGrenade + kGrenadeGap) {
    inventory->lastGrenade = now;
    StartSequence(setThrowGrenade());
  }
  if (TouchControls::Button("Melee") && !IsBusy() && canfire) StartSequence(setMelee());
}

Sequence WeaponController::setThrowGrenade() { return HandOff(grenadethrower, "throwstuff"); }

Sequence WeaponController::setMelee() {
  // With the knife already out, nothing is started and no flag changes.
  if (meleeweapon->IsActive()) co_return;
  Sequence handOff = HandOff(meleeweapon, "melee");
  co_await handOff;
}

Sequence WeaponController::HandOff(Ref<SceneObject> tool, const char* message) {
  canfire = false;
  retract = true;
  // Remembered so that `EndHandOff` can put the tool away even when a pause has ended this
  // sequence during its wait.
  toolInHand_ = tool;
  tool->SetActive(true);
  tool->Broadcast(message);
  const float length = tool->Get<Animation>()->defaultClip->length;
  co_await WaitSeconds(length);
  EndHandOff();
}

// Reached when the tool's clip has run its length, or from `PickUpAfterPause` when a pause cut it
// short. `toolInHand_` must have been set by `HandOff` before.
void WeaponController::EndHandOff() {
  retract = false;
  canaim = canfire = true;
  toolInHand_->SetActive(false);
}
