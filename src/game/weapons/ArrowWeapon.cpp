/*
 * Fires the single nocked arrow as a bullet object of its own, in slow motion if the target earns
 * it. The arrow model is hidden at the shot and shown again when the reload begins.
 */
#include "game/weapons/ArrowWeapon.h"

#include "game/KorvelGameplayKit/Utils/Bullet.h"
#include "game/KorvelGameplayKit/Utils/BulletCam.h"
#include "game/weapons/raycastfire.h"
#include "platform/input/TouchControls.h"

namespace {

constexpr int kQuiver = 60;

}  // namespace

ArrowWeapon::ArrowWeapon(bool zoomsByDial)
    : WeaponController({.zoomsByDial = zoomsByDial, .hasReloadButton = false, .ejectsAtShot = false}) {
  // With one round in the clip, each shot empties it, and the base class then starts a reload on
  // its own while the reserve lasts.
  currentammo = clipSize = 1;
  ammo = kQuiver;
}

void ArrowWeapon::Discharge() {
  const Vec3 start = projectilePos->Position();
  const Vec3 direction = rayfirer->Forward();
  const raycastfire::Target target = weaponfirer->PreFireBullet(start, direction);
  Bullet& shot = weaponfirer->MakeBullet(projectile, start);
  // A hunter leads a moving animal, so no pre-shot may have found one yet. Such an arrow must still wound.
  if (!target.animal && shot.damage == 0) shot.damage = damage;

  if (weaponfirer->EarnsSlowMotion(target)) {
    shot.SlowmotionFire(*target.animal, target.point, true, fireSound);
  } else {
    shot.SimpleFire(direction, fireSound);
  }
  arrow->SetActive(false);
}

Sequence ArrowWeapon::setreload() {
  arrow->SetActive(true);
  return WeaponController::setreload();
}

// A pull of the trigger is dropped, not saved up, while the camera still follows an earlier arrow.
bool ArrowWeapon::IsShotRefused() const { return BulletCam::IsFollowingBullet(); }

bool ArrowWeapon::WantsEmptyClick() const {
  return WeaponController::WantsEmptyClick() || TouchControls::Button("Fire1");
}
