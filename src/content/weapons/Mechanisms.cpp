/*
 * Turns a row of the weapon table into a working controller. `AddMechanism` makes a short-lived
 * `Fitter`, whose `Fit` picks one builder by the row's mechanism. Guns are built through `AddGun`,
 * bows and crossbows through `AddBow`; both rest on `Add`, which creates the controller and fills
 * in what the kinds share, before the builder adds what its own kind needs. Clips are registered
 * with the object's animation on their way to the controller, so the object must have its
 * `Animation` beforehand.
 */
#include "content/weapons/Mechanisms.h"

#include "content/weapons/Projectiles.h"
#include "content/weapons/WeaponClips.h"
#include "content/weapons/WeaponEffects.h"
#include "game/weapons/Thumper.h"
#include "game/weapons/bow.h"
#include "game/weapons/crossbow.h"
#include "game/weapons/genericShooter.h"
#include "game/weapons/machinegun.h"
#include "game/weapons/minigun.h"
#include "game/weapons/shotgun.h"
#include "game/weapons/sniper.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"

namespace content {
namespace {

/// Of a hand-worked cycle, the share that is recoil; the rest is the bolt or the pump.
constexpr float kRecoilShare = 0.3f;

class Fitter : WeaponInHand {
 public:
  explicit Fitter(const WeaponInHand& weapon) : WeaponInHand(weapon), clips_(weapon.model) {}

  WeaponController& Fit() {
    switch (row.mechanism) {
      case Mechanism::BoltAction: return BoltAction();
      case Mechanism::SelfLoading: return SelfLoading();
      case Mechanism::Belt: return Belt();
      case Mechanism::Rotary: return Rotary();
      case Mechanism::Pump: return Pump();
      case Mechanism::BreakAction: return BreakAction();
      case Mechanism::Crossbow: return Crossbow();
      case Mechanism::Bow: break;
    }
    // Outside the switch, so that the function returns on every path. With no default, a compiler
    // can still warn of a mechanism that lacks a case.
    return Bow();
  }

 private:
  /// Hands the clip to the weapon's animation.
  WeaponClips::Clip Use(WeaponClips::Clip clip) {
    object.Get<Animation>()->AddClip(clip);
    return clip;
  }

  Ref<SceneObject> Find(std::string_view name) { return gun.FindDescendant(name); }
  SceneObject& Smoke(SceneObject& muzzle) { return AddMuzzleSmoke(muzzle, 0.2f + 0.08f * row.kick); }

  template <class Controller>
  Controller& Add(WeaponClips::Clip fire, WeaponClips::Clip reload, Sound reloadSound) {
    Controller& controller = object.Add<Controller>();
    controller.readyAnim = Use(clips_.Ready());
    controller.hideAnim = Use(clips_.Hide());
    controller.fireAnim = Use(std::move(fire));
    controller.fireAnimSpeed = 1;
    controller.reloadAnim = Use(std::move(reload));
    controller.reloadSound = ClipOf(reloadSound);
    controller.muzzle = gun.AddChild("Muzzle", model.muzzle);
    return controller;
  }

  // `recoilShare` is the part of the shot's time given to the firing clip: 1 where nothing is
  // worked by hand, `kRecoilShare` for bolt and pump. At 1.2 seconds a shot, recoil gets 0.36 and
  // the hand's own clip the other 0.84.
  template <class Controller>
  Controller& AddGun(float recoilShare, WeaponClips::Clip reload, Sound reloadSound,
                     CaseKind cases = CaseKind::Rifle) {
    auto& controller =
        Add<Controller>(clips_.Fire(row.shotSeconds * recoilShare, row.kick), std::move(reload), reloadSound);
    controller.muzzlesmoke = Smoke(*controller.muzzle);
    controller.shell = SpentCase(cases);
    return controller;
  }

  // Sets no smoke and no spent case. When aimed, the sight is `eyeRelief` ahead of the eye and the
  // muzzle lies `muzzle.z - sight.z` beyond it, so the arrow starts at the muzzle's depth: 0.3 +
  // 0.5 - 0.1 = 0.7, for example.
  template <class Controller>
  Controller& AddBow(WeaponClips::Clip fire, WeaponClips::Clip reload, Sound reloadSound) {
    auto& controller = Add<Controller>(std::move(fire), std::move(reload), reloadSound);
    controller.arrow = Find(part::kArrow);
    // Measured on the arrow in the model, which therefore must have that part.
    controller.projectile = ArrowTemplate(model.Part(part::kArrow).mesh->GetBounds().Size().z);
    // An arrow flies parallel to the line of sight, so it has to start all but on it.
    controller.projectilePos =
        eye.AddChild("Arrow start", {0, -0.02f, model.eyeRelief + model.muzzle.z - model.sight.z});
    return controller;
  }

  WeaponController& BoltAction() {
    auto& rifle = AddGun<sniper>(kRecoilShare, clips_.ChangeMagazine(row.reloadSeconds), Sound::RifleReload);
    rifle.ejectshellAnim = Use(clips_.WorkBolt(row.shotSeconds * (1 - kRecoilShare)));
    // Read from the clip, so the clip has to be assigned first.
    rifle.shellejectdelay = rifle.ejectshellAnim->length * 0.42f;
    rifle.readySound = ClipOf(Sound::Bolt);
    rifle.clipShell = Find(part::kMagazine);
    rifle.minScopeZoomFOV = row.zoom;
    return rifle;
  }

  WeaponController& SelfLoading() {
    auto& rifle = AddGun<genericShooter>(1, clips_.ChangeMagazine(row.reloadSeconds), Sound::MagazineReload);
    // `AddHeldWeapon` fills the list of things to hide under the same condition, so the flag and
    // the list agree.
    rifle.hideAimObjects = hasScopeOverlay;
    return rifle;
  }

  WeaponController& Belt() {
    auto& belted = AddGun<machinegun>(1, clips_.ChangeBelt("reload", row.reloadSeconds), Sound::BeltReload);
    belted.reload2Anim = Use(clips_.ChangeBelt("reload short", row.reloadSeconds * 0.9f));
    belted.reload2Sound = belted.reloadSound;
    for (int i = 0; i < machinegun::kBeltLength; ++i) belted.bullets[i] = Find(part::BeltRound(i));
    return belted;
  }

  WeaponController& Rotary() {
    auto& rotary = AddGun<minigun>(1, clips_.ChangeMagazine(row.reloadSeconds), Sound::MagazineReload);
    rotary.barrels = Find(part::kRotor);
    // A source of its own, so that the servo's low pitch does not touch the sound of the shots.
    rotary.servoAudioSource = object.Add<AudioSource>();
    rotary.servoAudioSource->pitch = 0.3f;
    rotary.servosound = ClipOf(Sound::ServoLoop);
    return rotary;
  }

  WeaponController& Pump() {
    auto& pump = AddGun<shotgun>(kRecoilShare, clips_.LoadShell(row.reloadSeconds), Sound::ShellInsert,
                                 CaseKind::Shotgun);
    // The clip loads a single shell, so the row's reload time counts per shell. Turning the gun to
    // load and turning it back are separate clips, outside that time.
    pump.reloadonceAnim = pump.reloadAnim;
    pump.reloadonceSound = pump.reloadSound;
    pump.toreloadAnim = Use(clips_.TurnToLoad());
    pump.reloadlastAnim = Use(clips_.TurnBack());
    pump.pumpAnim = Use(clips_.Pump(row.shotSeconds * (1 - kRecoilShare)));
    pump.pumpSound = pump.reloadlastSound = ClipOf(Sound::Pump);
    pump.shellejectdelay = pump.pumpAnim->length * 0.45f;
    pump.handshell = Find(part::kLooseShell);
    pump.handshell->SetActive(false);
    return pump;
  }

  WeaponController& BreakAction() {
    auto& twin = AddGun<Thumper>(1, clips_.BreakOpen("reload", row.reloadSeconds), Sound::BreakReload,
                                 CaseKind::Shotgun);
    twin.reload2Anim = Use(clips_.BreakOpen("reload one", row.reloadSeconds * 0.85f));
    twin.reload2Sound = twin.reloadSound;
    // Taken from the reload and not from the shot, since opening the gun is what frees the cases.
    // With a reload of 2.5 seconds the delay is 0.4, and it stays 0.4 for the shorter reload of
    // 2.125.
    twin.shellejectdelay = row.reloadSeconds * 0.16f;
    twin.muzzleLeft = twin.muzzle;
    twin.muzzlesmokeleft = twin.muzzlesmoke;
    // The model gives the left muzzle; the right one is its mirror image, so x = -0.012 becomes
    // 0.012.
    twin.muzzlesmokeright = Smoke(gun.AddChild("Right muzzle", model.muzzle * Vec3{-1, 1, 1}));
    return twin;
  }

  WeaponController& Crossbow() {
    return AddBow<crossbow>(clips_.ReleaseCrossbow(row.shotSeconds), clips_.SpanCrossbow(row.reloadSeconds),
                            Sound::CrossbowReload);
  }

  WeaponController& Bow() {
    auto& recurve =
        AddBow<bow>(clips_.LooseBow(row.shotSeconds), clips_.NockArrow(row.reloadSeconds), Sound::ArrowNock);
    recurve.aimAnim = Use(clips_.DrawBow());
    recurve.unaimAnim = Use(clips_.LetDownBow());
    recurve.aimSound = ClipOf(Sound::BowDraw);
    return recurve;
  }

  WeaponClips clips_;
};

}  // namespace

WeaponController& AddMechanism(const WeaponInHand& weapon) { return Fitter(weapon).Fit(); }

}  // namespace content
