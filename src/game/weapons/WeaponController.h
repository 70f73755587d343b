// The frame that every weapon shares: its pose and zoom, the trigger, the clip and reserve, and the hand-offs
// to the knife and the grenade.
//
// As it stands it is a self-loading gun with a one-piece reload. Each controller passes its `Traits` and
// overrides the steps in which it differs.
//
// The pause screen deactivates the rig, which ends every sequence here; the first frame back picks up what
// was left.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Template.h"

class Animation;
struct AnimationClip;
class AudioClip;
class AudioSource;
class Camera;
class PlayerInput;
class camerarotate;
class playercontroller;
class raycastfire;
class weaponselector;

class WeaponController : public Component {
 public:
  using Clip = std::shared_ptr<const AnimationClip>;
  using Sound = std::shared_ptr<const AudioClip>;

  // The poses, as local positions.
  Vec3 normalposition = kZero, aimposition = kZero, retractPos = kZero, runposition = kZero;
  float runXrotation = 20, runYrotation = 0;
  /// The rate of the pose moves and of the zoom.
  float speed = 1;
  float aimFOV = 45, normalFOV = 65;
  float weaponaimFOV = 20, weaponnormalFOV = 32;
  /// Hidden while the eye is at the scope.
  std::vector<Ref<SceneObject>> aimObjectsHide;

  int projectilecount = 1;
  float force = 500;
  float damage = 50;
  Template bulletPrefab;

  /// Rounds in reserve.
  int ammo = 200;
  /// Rounds in the clip. The first frame takes it for the clip's size.
  int currentammo = 20;
  int clipSize = 20;

  Ref<AudioSource> myAudioSource, fireAudioSource;
  Sound emptySound, fireSound, readySound, reloadSound;
  Clip fireAnim, reloadAnim, readyAnim, hideAnim;
  float fireAnimSpeed = 1.1f;

  /// The spent case.
  Template shell;
  Ref<SceneObject> shellPos;
  float shellejectdelay = 0;
  Ref<SceneObject> muzzle, muzzlesmoke;
  Ref<Camera> weaponcamera;
  Ref<SceneObject> recoilCamera, grenadethrower, rayfirer, player, meleeweapon;

  bool IsReloading() const { return isreloading; }
  bool IsRetracted() const { return retract; }
  /// In the middle of a shot, a reload, a hand-off or any other clip.
  bool IsBusy() const { return IsClipPlaying() || isreloading || retract; }

  /// Arms the weapon and raises it.
  void onstart();
  // The replies to the selector's messages.
  void doNormal() { onstart(); }
  void doRetract();
  void pickAmmo(int inventoryAmmo);

  void fire();
  void reload();
  Sequence setThrowGrenade();
  Sequence setMelee();
  Sequence ejectshell(float waitTime);
  Sequence flashthemuzzle();
  void ShowScopeObjects();
  void HideScopeObjects();

 protected:
  struct Traits {
    /// The engine's "Aim" axis aims too.
    bool aimsByAxis = false;
    /// Aiming zooms to the scope dial, not to `aimFOV`.
    bool zoomsByDial = false;
    bool zoomsWeaponCamera = true;
    bool hasReloadButton = true;
    /// The bullet camera rides on its slow-motion bullet.
    bool followsBullet = true;
    bool ejectsAtShot = true;
    /// The farthest forward that a shot jolts the model.
    float kickLimit = -0.01f;
  };

  /// How far an analogue trigger must be pulled to count.
  static constexpr float kAxisPull = 0.1f;

  enum class Stance { Retracted, Running, Aiming, Hip };

  explicit WeaponController(Traits traits) : traits_(traits) {}

  void OnCreate() override;
  void OnDisable() override { interrupted_ = true; }
  void OnFirstFrame() override;
  void OnFrame() override;

  /// One shot, with whatever must follow it before the next.
  virtual Sequence setfire();
  /// The reload's clips, sounds and rounds. After a pause it runs again from the start.
  virtual Sequence setreload();
  /// Sends the round on its way.
  virtual void Discharge();
  virtual void ShowMuzzleSmoke(bool show);
  /// Runs every frame, between the pose and the trigger.
  virtual void UpdateMechanism(Stance) {}
  /// Whether the model makes way for the scope overlay.
  virtual bool UsesScopeView() const { return false; }
  virtual bool WantsEmptyClick() const;
  virtual bool IsShotRefused() const { return false; }
  /// The weapon has been raised, or put in order after a pause.
  virtual void OnReadied() {}

  /// Returns the clip's length at that speed.
  float Play(const Clip& clip, float clipSpeed = 1);
  void PlayHandling(const Sound& sound);
  void PlayShotSound();
  /// A weapon clip is playing, or a fire cycle is between two of its clips.
  bool IsClipPlaying() const;
  void Flash();
  void ShowImpact();
  void Kick();
  void TakeFromReserve(int rounds);
  /// Plays a reload clip, with the refill at its middle.
  Sequence ReloadWith(Clip clip, Sound sound);

  Ref<raycastfire> weaponfirer;
  Ref<Animation> myanimation;
  bool canfire = true;

 private:
  void PickUpAfterPause();
  const PlayerInput& Commands() const;
  void EaseZoom();
  void StartHandOffs();
  Stance ChooseStance() const;
  void TakeStance(Stance stance);
  void HandleEmptyClip();
  Sequence RunReload();
  /// Swaps the clip for a full one, once in a reload. Rounds left in the old one are lost.
  void Refill();
  Sequence HandOff(Ref<SceneObject> tool, const char* message);
  void EndHandOff();

  Traits traits_;
  Ref<playercontroller> playercontrol;
  Ref<weaponselector> inventory;
  Ref<camerarotate> cameracontroller;

  float recoil = 5;
  float nextField = 0;
  float weaponnextfield = 0;
  Vec3 wantedrotation = kZero;
  bool canaim = true;
  bool canreload = true;
  bool retract = false;
  bool isreloading = false;
  bool refilled_ = false;
  bool interrupted_ = false;
  Ref<SceneObject> toolInHand_;
  SequenceHandle fireCycle_, flash_;
};
