// A weapon's life and its pose. Shots, reloads and hand-offs are in WeaponControllerActions.cpp.
#include "game/weapons/WeaponController.h"

#include "game/KorvelGameplayKit/Utils/InputControls.h"
#include "game/weapons/PlayerInput.h"
#include "game/weapons/camerarotate.h"
#include "game/weapons/playercontroller.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/weaponselector.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/TouchControls.h"
#include "platform/rendering/Camera.h"
#include "platform/time/Time.h"

namespace {

constexpr float kAimedRecoil = 1;
constexpr float kHipRecoil = 5;
/// This near to the aim pose, the eye is at the scope.
constexpr float kEyeRelief = 0.005f;
constexpr float kRetractRate = 2;
constexpr float kTurnRate = 3;

void ShowCrosshair(bool show) {
  if (const auto controls = InputControls::Instance()) controls->ShowNormalAim(show);
}

}  // namespace

void WeaponController::OnCreate() {
  weaponfirer = rayfirer->Get<raycastfire>();
  playercontrol = player->Get<playercontroller>();
  myanimation = Object().Get<Animation>();
  cameracontroller = recoilCamera->Get<camerarotate>();
  Listen("doRetract", &WeaponController::doRetract);
  Listen("doNormal", &WeaponController::doNormal);
  Listen("pickAmmo", &WeaponController::pickAmmo);
}

void WeaponController::OnFirstFrame() {
  clipSize = currentammo;
  // The first `EaseZoom` runs before a stance has been taken. Without these targets it would ease
  // the view towards 0.
  nextField = normalFOV;
  weaponnextfield = weaponnormalFOV;
  onstart();
}

void WeaponController::onstart() {
  myAudioSource->Stop();
  fireAudioSource->Stop();
  // The shot component keeps its own figures, so a change to these fields reaches it only when
  // they are written again at the next raise.
  weaponfirer->force = force;
  weaponfirer->damage = damage;
  weaponfirer->projectilecount = projectilecount;
  // The selector is given the reserve at the first raise only. Later changes reach it through
  // `TakeFromReserve`.
  if (!inventory) {
    inventory = player->Get<weaponselector>();
    inventory->InitCurrentWeaponAmmo(ammo);
    inventory->currentammo = currentammo;
  }
  ShowCrosshair(false);
  myanimation->Stop();
  // An unfinished reload is left to give back `canaim` itself when it ends, and the raising clip
  // does not play over it.
  if (isreloading) return;

  OnReadied();
  PlayHandling(myAudioSource->clip);
  Play(readyAnim);
  canaim = canfire = true;
}

// Not in `OnEnable`: the weapon's animation and sound sources may come back to life after this component.
void WeaponController::PickUpAfterPause() {
  // The pause ended the sequences but not the flags they would have cleared. Each one is settled
  // here: smoke is hidden, a hand-off is closed, and a reload runs again from its start.
  interrupted_ = false;
  ShowMuzzleSmoke(false);
  if (retract) EndHandOff();
  if (isreloading) {
    StartSequence(RunReload());
  } else if (!IsClipPlaying()) {
    // The pause may have left the hands anywhere in a clip.
    myanimation->Sample(readyAnim->name, readyAnim->length);
    // Sampling the end of the ready clip puts the hands where a completed raise leaves them,
    // without playing it.
    OnReadied();
  }
}

void WeaponController::doRetract() { Play(hideAnim); }

void WeaponController::pickAmmo(int inventoryAmmo) {
  ammo = inventoryAmmo;
  canreload = true;
}

const PlayerInput& WeaponController::Commands() const { return *playercontrol->playerInput; }

void WeaponController::OnFrame() {
  // This has to come first, because the rest of the frame reads flags that the pause may have left
  // set.
  if (interrupted_) PickUpAfterPause();
  if (traits_.hasReloadButton && TouchControls::Button("Reload") && currentammo != clipSize) reload();
  EaseZoom();
  inventory->currentammo = currentammo;
  StartHandOffs();

  const Stance stance = ChooseStance();
  TakeStance(stance);
  UpdateMechanism(stance);

  // This must follow `TakeStance`, which sets `canfire` anew each frame. With no reserve left it
  // is cleared again here, so the trigger test below fails.
  if (currentammo <= 0) HandleEmptyClip();
  if (Commands().IsFireButtonPressed() && !isreloading && canfire) {
    Log::Info("Fire");
    fire();
  }
}

void WeaponController::EaseZoom() {
  // A share of the remaining gap is closed each frame, so the zoom slows as it arrives. At speed 5
  // and 0.02 s the share is 0.1: from 65 towards 45 the view goes to 63, then 61.2.
  const float share = Time::Delta() * speed;
  Camera& view = *playercontrol->mycamera->Get<Camera>();
  view.fieldOfView = Lerp(view.fieldOfView, nextField, share);
  if (traits_.zoomsWeaponCamera) {
    weaponcamera->fieldOfView = Lerp(weaponcamera->fieldOfView, weaponnextfield, share);
  }
}

WeaponController::Stance WeaponController::ChooseStance() const {
  // The order of the tests is the priority: a hand-off beats running, and running beats aiming. An
  // aim while `canaim` is false, as during a reload, counts as the hip.
  if (retract) return Stance::Retracted;
  if (playercontrol->running) return Stance::Running;
  const bool aims = Commands().IsAimButtonPressed() || (traits_.aimsByAxis && Input::Axis("Aim") > kAxisPull);
  return aims && canaim ? Stance::Aiming : Stance::Hip;
}

void WeaponController::TakeStance(Stance stance) {
  const float step = speed * Time::Delta();
  // Unlike the zoom, the pose moves by a fixed length each frame and stops at its target. At speed
  // 1 that is 0.02 units in a 0.02 s frame, or 0.04 when retracting.
  const auto moveToward = [this](Vec3 position, float length) {
    Object().SetLocalPosition(MoveTowards(Object().LocalPosition(), position, length));
  };
  // These are the targets for all stances but aiming, which overwrites them below. Leaving the aim
  // therefore zooms back out by itself.
  nextField = normalFOV;
  weaponnextfield = weaponnormalFOV;
  canfire = stance == Stance::Aiming || stance == Stance::Hip;

  switch (stance) {
    case Stance::Retracted:
      // This outlasts the stance: it is `EndHandOff`, or a new raise, that allows aiming again.
      canaim = false;
      moveToward(retractPos, kRetractRate * step);
      break;
    case Stance::Running:
      moveToward(runposition, step);
      wantedrotation = {runXrotation, runYrotation, 0};
      break;
    case Stance::Aiming:
      moveToward(aimposition, step);
      wantedrotation = kZero;
      nextField = traits_.zoomsByDial ? InputControls::Instance()->GetCurrentZoom() : aimFOV;
      weaponnextfield = weaponaimFOV;
      recoil = kAimedRecoil;
      // The parts stay visible while the weapon is still rising to the eye, and go only once it
      // has all but arrived.
      if (UsesScopeView() && Distance(Object().LocalPosition(), aimposition) < kEyeRelief) HideScopeObjects();
      ShowCrosshair(false);
      break;
    case Stance::Hip:
      if (UsesScopeView()) ShowScopeObjects();
      moveToward(normalposition, step);
      wantedrotation = kZero;
      recoil = kHipRecoil;
      ShowCrosshair(true);
      break;
  }
  // The rotation eases by a share of what is left, so it tapers off while the position moves
  // evenly.
  Object().SetLocalRotation(Lerp(Object().LocalRotation(), FromEuler(wantedrotation), kTurnRate * step));
}

void WeaponController::ShowScopeObjects() {
  for (const auto& part : aimObjectsHide) part->SetActive(true);
}

void WeaponController::HideScopeObjects() {
  for (const auto& part : aimObjectsHide) part->SetActive(false);
}

// Whatever clip was playing is cut off. The length returned allows for the speed: a clip of 1.1 s
// at speed 1.1 takes 1 s.
float WeaponController::Play(const Clip& clip, float clipSpeed) {
  myanimation->Stop();
  myanimation->SetSpeed(clip->name, clipSpeed);
  myanimation->Play(clip->name);
  return clip->length / clipSpeed;
}

bool WeaponController::IsClipPlaying() const { return myanimation->IsPlaying() || fireCycle_.IsRunning(); }

void WeaponController::PlayHandling(const Sound& sound) {
  myAudioSource->clip = sound;
  myAudioSource->loop = false;
  myAudioSource->volume = 1;
  myAudioSource->Play();
}
