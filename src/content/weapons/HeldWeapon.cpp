#include "content/weapons/HeldWeapon.h"

#include "content/Layers.h"
#include "content/weapons/Bearer.h"
#include "content/weapons/HipCant.h"
#include "content/weapons/Mechanisms.h"
#include "content/weapons/Projectiles.h"
#include "content/weapons/WeaponEffects.h"
#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/weapons/WeaponController.h"
#include "game/weapons/gunSpring.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/Renderer.h"

namespace content {
namespace {

/// A controller has one speed for its zoom and for its moves. What suits the zoom would snap the weapon from
/// pose to pose, so its poses are measured in units this small.
constexpr float kPoseUnit = 0.2f;
constexpr float kHandlingSpeed = 9;
/// Behind a scope overlay the rifle must be at the eye by the time that the overlay shows.
constexpr float kScopedHandlingSpeed = 16;
constexpr float kAimedWeaponFov = 40;
/// Negative, so that the muzzle trails a turn.
constexpr float kSwayDegrees = -7;
constexpr float kSwaySpeed = 3;
/// Two sources play each shot.
constexpr float kShotVolume = 0.55f;

bool HasScopeOverlay(const WeaponRow& row) { return Korvel::GameplayManager::ScopeOf(row.shortName).overlay; }

void AddParts(SceneObject& parent, const WeaponModel& model) {
  static const auto lamp = std::make_shared<Material>(Material{.shading = Shading::Unlit, .twoSided = true});
  for (const WeaponPart& piece : model.parts) {
    parent.AddChild(piece.name, piece.pivot)
        .Add<Renderer>(piece.mesh, piece.name == part::kReticle ? lamp : WeaponMaterial());
  }
  SceneObject& body = *parent.FindDescendant(part::kBody);
  if (const auto string = parent.FindDescendant(part::kString)) body.Get<Renderer>()->bones = {body, string};
}

void AddHands(SceneObject& parent, const WeaponModel& model) {
  parent.AddChild(part::kRightHand, model.rightHand.center)
      .Add<Renderer>(HandMesh(Hand::Right, model.rightHand));
  parent.AddChild(part::kLeftHand, model.leftHand.center).Add<Renderer>(HandMesh(Hand::Left, model.leftHand));
}

/// Only the bullet's camera sees him.
void AddBearer(SceneObject& frame, const WeaponModel& model) {
  SceneObject& bearer = frame.AddChild("Bearer");
  bearer.SetLayer(kPlayerLayer);
  bearer.Add<Renderer>(BearerMesh(model));
}

void SetPoses(WeaponController& controller, const WeaponModel& model) {
  const Vec3 hip = model.hip + model.sight;
  controller.normalposition = hip / kPoseUnit;
  controller.aimposition = kForward * model.eyeRelief / kPoseUnit;
  controller.retractPos = (hip + Vec3{0.1f, -0.75f, -0.3f}) / kPoseUnit;
  controller.runposition = (hip + Vec3{-0.02f, -0.04f, -0.02f}) / kPoseUnit;
  controller.runXrotation = 10;
  controller.runYrotation = -38;
  controller.Object().SetLocalPosition(controller.normalposition);
}

}  // namespace

SceneObject& AddHeldWeapon(SceneObject& mount, int weapon, const RigParts& rig) {
  const WeaponRow& row = RowOf(weapon);
  const WeaponModel& model = ModelOf(weapon);

  SceneObject& poses = mount.AddChild("Poses");
  poses.SetLocalScale(Vec3(kPoseUnit));
  SceneObject& object = poses.AddChild("Weapon@" + std::string(row.shortName));
  object.SetActive(false);
  object.Add<Animation>();

  // It sways about its sight, which therefore stays on the line of fire.
  SceneObject& sway = object.AddChild("Sway");
  sway.SetLocalScale(Vec3(1 / kPoseUnit));
  gunSpring& spring = sway.Add<gunSpring>();
  spring.yrotator = rig.player;
  spring.xrotator = rig.eye;
  spring.rotateamount = kSwayDegrees;
  spring.speed = kSwaySpeed;

  HipCant& cant = sway.AddChild("Cant").Add<HipCant>();
  cant.cant = model.hipCant;
  SceneObject& gun = cant.Object().AddChild("Frame", -model.sight).AddChild(part::kGun);
  AddParts(gun, model);
  AddHands(gun, model);
  AddBearer(gun, model);

  WeaponController& controller = AddMechanism({object, gun, rig.eye, row, model, HasScopeOverlay(row)});
  cant.weapon = controller;
  SetPoses(controller, model);
  controller.speed = HasScopeOverlay(row) ? kScopedHandlingSpeed : kHandlingSpeed;
  // Hiding the camera also keeps smoke and cases out of the scope, and leaves the bullet a rifle to look back
  // at.
  if (HasScopeOverlay(row)) controller.aimObjectsHide = {rig.weaponCamera.Object()};
  controller.weaponnormalFOV = rig.weaponCamera.fieldOfView;
  controller.weaponaimFOV = kAimedWeaponFov;
  controller.aimFOV = row.zoom;

  controller.damage = row.damage;
  controller.projectilecount = row.rays;
  controller.currentammo = controller.clipSize = row.clip;
  controller.ammo = row.reserve;
  controller.bulletPrefab = BulletTemplate(row.sabot);
  controller.shellPos = gun.AddChild("Ejection port", model.ejectionPort);
  controller.shellPos->SetLocalEuler({0, 0, -25});

  controller.myAudioSource = object.Add<AudioSource>();
  controller.myAudioSource->clip = ClipOf(Sound::WeaponReady);
  controller.fireAudioSource = object.Add<AudioSource>();
  controller.fireAudioSource->volume = kShotVolume;
  rig.rayfirer.Add<AudioSource>().volume = kShotVolume;
  controller.fireSound = ClipOf(row.shot);
  controller.emptySound = ClipOf(Sound::EmptyClick);

  controller.player = rig.player;
  controller.recoilCamera = rig.eye;
  controller.weaponcamera = rig.weaponCamera;
  controller.rayfirer = rig.rayfirer;
  controller.meleeweapon = rig.knife;
  controller.grenadethrower = rig.grenadeThrower;
  return object;
}

}  // namespace content
