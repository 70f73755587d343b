// The first-person hunter: walks, sprints, crouches and jumps on a character controller, takes the blows of
// attacking animals, and fails the level when the hit points run out.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Template.h"

class Animator;
class AudioClip;
class AudioSource;
class CharacterController;
class PlayerInput;
class RawImage;
class Text;
class playerrotate;
class weaponselector;

class playercontroller : public Component {
 public:
  Ref<PlayerInput> playerInput;
  /// Carries the main camera, the audio listener and the x-ray view's post volume.
  Ref<SceneObject> mycamera;
  /// Carries the `camerarotate` that takes the kick of a wound.
  Ref<SceneObject> recoilCamera;
  /// Each carries an animator.
  Ref<SceneObject> weaponroot, head;

  float jumpHeight = 2;
  float jumpinterval = 1.5f;
  float gravity = 20;
  float normalspeed = 4;
  float runspeed = 8;
  float crouchspeed = 1;
  float crouchHeight = 1;
  float normalHeight = 2;
  float camerahighposition = 1.75f;
  float cameralowposition = 0.9f;
  float dampTime = 2;
  /// What counts as a ceiling.
  LayerMask mask = 0;
  bool canrun = true;
  bool canrun2 = true;
  bool crouching = false;
  bool running = false;

  float maxhitpoints = 1000;
  float hitpoints = 1000;
  float regen = 100;
  float falldamage = 0;
  /// Seconds in the air beyond which a landing hurts.
  float falltreshold = 2;
  Ref<Text> healthtext;
  Ref<RawImage> painflashtexture;
  /// Optional: left where the player falls.
  Template Deadplayer;

  /// Footsteps and the jump.
  Ref<AudioSource> myAudioSource;
  /// Wounds, leaving the ground and landing.
  Ref<AudioSource> myAudioSource2;
  std::shared_ptr<const AudioClip> walkloop, runloop, crouchloop, jumpclip, landclip;
  /// At least two. The first is the one heard last.
  std::vector<std::shared_ptr<const AudioClip>> hurtsounds;

  /// Also answers the message "Damage".
  void Damage(float damage);
  /// Ends the hunt when the player has fallen.
  Sequence Died();
  /// Crouches or stands up, if there is headroom.
  void crouchcheck();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void StandOnGround();
  void Fall();
  void PlayFootsteps();
  void ChoosePace();
  void EaseCameraHeight();
  void FeedAnimators();
  void NoticeGroundContact();
  void NoticeDeath();
  void ShowHealth();

  /// Level, and turned as the camera is: the way that forward walks.
  Ref<SceneObject> reference;
  Ref<CharacterController> controller;
  Ref<playerrotate> rotatescript;
  Ref<weaponselector> inventory;
  Ref<Animator> weaponanimator, headanimator;

  float speed = 0;
  Vec3 moveDirection = kZero;
  Vec3 localvelocity = kZero;
  float cameranextposition = 0;
  float nextjump = 1.2f;
  float airTime = 0;
  bool prevGrounded = false;
  /// Game time before which no landing is heard.
  float nextcheck = 0;
  Vec3 lastPlayerPos = kZero;
  bool dead_ = false;
};
