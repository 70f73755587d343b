/*
 * Runs the slow motion of a killing shot, in one of two ways. StartFollow slows time, launches the
 * bullet and points the follow camera at it; the shot ends in ResetBulletCam, called by a timer or
 * at once when the bullet is gone. DoJustSlowmo only slows time and lets it recover. Both note the
 * scene-load count, so that OnFrame can drop the shot when a new scene is asked for. LetGo clears
 * the shared state and puts time back to normal for both endings.
 */
#include "game/KorvelGameplayKit/Utils/BulletCam.h"

#include "game/KorvelGameplayKit/Scripts/Enemy/AnimalAnimationManager.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/AnimalDamageManager.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/EnemyCollider.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/GenericAnimal.h"
#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"
#include "game/KorvelGameplayKit/Utils/Bullet.h"
#include "game/KorvelGameplayKit/Utils/InputControls.h"
#include "game/weapons/WeaponController.h"
#include "game/weapons/weaponselector.h"
#include "platform/core/Strings.h"
#include "platform/physics/RigidBody.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/FollowCamera.h"
#include "platform/rendering/ParticleSystem.h"
#include "platform/rendering/Renderer.h"
#include "platform/time/Time.h"

using Korvel::UIManager;

namespace {

// A followed shot. Its waits are in real seconds.
constexpr float kLaunchScale = 0.0025f;
constexpr float kLaunchDelay = 0.002f;
constexpr float kFollowedSpeed = 100;
constexpr float kShowTime = 3;
constexpr float kBreakAfter = 2.5f;
constexpr float kBreakScale = 0.01f;
constexpr float kBreakForce = 50000;
constexpr float kBreakShowTime = 2;
constexpr float kRampRate = 0.25f;
constexpr float kFlightScale = 0.7f;
constexpr float kSlowSmoke = 0.1f;

// Game seconds until the reset.
constexpr float kGiveUpAfter = 4;
constexpr float kHoldOnImpact = 0.5f;
constexpr const char* kReset = "ResetBulletCam";

constexpr Vec3 kChaseOffset{0, 0.3f, 0.5f};
constexpr Vec3 kImpactOffset{0, 3, 3};

// An unfollowed shot.
constexpr float kStandstillScale = 0.0001f;
constexpr float kRecoveryRate = 0.1f;

/// Physics keeps its fifty steps to the real second, however slowly time runs.
void SetTimeScale(float scale) {
  // A scale of 0.01 gives steps of 0.0002 game seconds, still 0.02 real seconds apart.
  Time::SetScale(scale);
  Time::SetFixedStep(scale * Time::kNormalFixedStep);
}

// Climbs by real time, because the scaled frame time is close to zero at these scales and would
// hardly move it. From 0.0025 to 0.7 at 0.25 a second takes about 2.8 real seconds. The last frame
// may overshoot, so the exact value is set after the loop.
Sequence RaiseTimeScale(float to, float perSecond) {
  while (Time::Scale() < to) {
    SetTimeScale(Time::Scale() + perSecond * Time::UnscaledDelta());
    co_await WaitEndOfFrame();
  }
  SetTimeScale(to);
}

void SlowMuzzleSmoke() {
  const auto hub = Korvel::GameplayManager::Instance();
  const std::string& name = hub->SelectedWeaponName;
  if (!EqualsIgnoreCase(name, "sniper") && !EqualsIgnoreCase(name, "AMrifle")) return;
  const auto selector = hub->instancedPlayer->GetInChildren<weaponselector>(Search::IncludeInactive);
  SceneObject& smoke = *selector->Weapons.at(0)->Get<WeaponController>()->muzzlesmoke;
  for (const auto& particles : smoke.GetAllInChildren<ParticleSystem>()) {
    particles->simulationSpeed = kSlowSmoke;
    particles->Play();
  }
}

}  // namespace

bool BulletCam::IsFollowingBullet() {
  const auto camera = Instance();
  return camera && camera->isFollowing;
}

void BulletCam::OnFirstFrame() { followCam->Object().SetActive(false); }

// This outlives the level, and must not slow the next scene down or put the HUD over it.
void BulletCam::OnFrame() {
  if (loadsAtShot_ && *loadsAtShot_ != Scenes::LoadsRequested()) {
    LetGo();
    // Makes a later ResetBulletCam return at once, so it cannot show the controls over the new
    // scene.
    isReset = true;
  }
}

void BulletCam::StartFollow(Bullet& bullet) {
  if (isFollowing) return;
  // Arms ResetBulletCam again, which returns at once after an earlier shot has been reset.
  isReset = false;
  firedBullet = bullet;
  followTarget = bullet.Object();
  loadsAtShot_ = Scenes::LoadsRequested();
  StartSequence(ShowSlowmoCam());
  if (const auto screens = UIManager::Instance()) screens->ShowBulletCamUI(true);
  if (const auto controls = InputControls::Instance()) controls->HideAllControls();
  isFollowing = true;
}

Sequence BulletCam::ShowSlowmoCam() {
  co_await ShowBulletCamera();
  // The bullet can be destroyed during the waits, which empties the reference; with nothing left
  // to follow, the shot ends here.
  if (!firedBullet) {
    ResetBulletCam();
    co_return;
  }
  const SceneObject& view = firedBullet->slowmoCamera->Object();
  followCam->Object().SetPosition(view.Position());
  followCam->Object().SetRotation(view.Rotation());
  followCam->generalOffset = kChaseOffset;
  followCam->target = followTarget;

  co_await RaiseTimeScale(kFlightScale, kRampRate);
  // This timer runs in game time: at scale 0.7 its four seconds last about 5.7 real ones. It ends
  // a shot that strikes no animal.
  CallAfter(kReset, kGiveUpAfter, &BulletCam::ResetBulletCam);
}

Sequence BulletCam::ShowBulletCamera() {
  SetTimeScale(kLaunchScale);
  SlowMuzzleSmoke();
  co_await WaitRealSeconds(kLaunchDelay);
  if (!firedBullet) co_return;
  firedBullet->moveSpeed = kFollowedSpeed;
  firedBullet->Fire();

  if (!firedBullet->breakBullet) {
    // At scale 0.0025 these three real seconds are only 0.0075 game seconds, so the bullet hardly
    // moves.
    co_await WaitRealSeconds(kShowTime);
    co_return;
  }
  co_await WaitRealSeconds(kBreakAfter);
  SetTimeScale(kBreakScale);
  if (firedBullet) {
    ShedFirstRenderer();
    co_await WaitRealSeconds(kBreakShowTime);
  } else {
    co_await WaitEndOfFrame();
  }
}

void BulletCam::ShedFirstRenderer() {
  SceneObject& piece = firedBullet->myRenderers.at(0)->Object();
  // Detached first, or the piece would go on moving with the bullet; its own body then lets
  // physics push it away, against the bullet's up direction.
  piece.SetParent(nullptr);
  piece.Add<RigidBody>().AddForce(-kBreakForce * firedBullet->Object().Up());
}

void BulletCam::UpdateTarget(SceneObject& targetToUpgrade) {
  // ResetBulletCam kills whatever animal followTarget names, so this is what makes the hit count;
  // for a target without a GenericAnimal the reset kills nothing.
  followTarget = targetToUpgrade;
  followCam->generalOffset = kImpactOffset;
  followCam->target = followTarget;
  SetTimeScale(1);
  const auto clips = targetToUpgrade.Get<Korvel::AnimalAnimationManager>();
  // With time back at normal, the view holds for the length of the death clip, or for half a
  // second when there is no animation manager.
  CallAfter(kReset, clips ? clips->GetDeathPlayingAnimationClipTime() : kHoldOnImpact,
            &BulletCam::ResetBulletCam);
}

void BulletCam::ResetBulletCam() {
  if (isReset) return;
  // Both values are copied before LetGo, which clears them.
  const Ref<SceneObject> followed = followTarget;
  const bool hidScreens = isFollowing;
  LetGo();
  // Any stray arrow calls this too, and the blank screen of a level's ending is not ours to fill.
  if (const auto screens = UIManager::Instance(); screens && hidScreens) screens->ShowBulletCamUI(false);
  if (const auto controls = InputControls::Instance()) controls->ShowAllControls();

  // LetGo has cleared isFollowing by now, so the animal no longer holds back its kill report when
  // Dead runs.
  if (const auto animal = followed ? followed->Get<Korvel::GenericAnimal>() : nullptr) {
    followed->Get<Korvel::AnimalDamageManager>()->Dead(nullptr);
    animal->HideMyColliders();
  }
  isReset = true;
}

void BulletCam::LetGo() {
  // Left running, the ramp would slow time again with nobody to bring it back.
  StopAllSequences();
  CancelAllCalls();
  isFollowing = false;
  followCam->Object().SetActive(false);
  followCam->target = nullptr;
  followCam->generalOffset = kZero;
  firedBullet = nullptr;
  followTarget = nullptr;
  loadsAtShot_.reset();
  SetTimeScale(1);
}

void BulletCam::DoJustSlowmo() {
  loadsAtShot_ = Scenes::LoadsRequested();
  SetTimeScale(kStandstillScale);
  StartSequence(SlowmoEffect());
}

// From 0.0001 to 1 at 0.1 a second takes about ten real seconds.
Sequence BulletCam::SlowmoEffect() { return RaiseTimeScale(1, kRecoveryRate); }
