// One hunted animal or bird: a small state machine that follows a waypoint set on a character controller.
//
// Its object must be a root, and also carries an `AnimalAnimationManager`, an `AnimalDamageManager`, the
// controller, an audio source and, if it likes, an indicator target and a child camera.
//
// GenericAnimal.cpp sets it up and voices it; ...Movement.cpp walks and runs; ...Reactions.cpp attacks,
// flees and flinches; ...Death.cpp dies.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/KorvelGameplayKit/Scripts/Enemy/AnimalName.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layer.h"

class AudioClip;
class AudioSource;
class CharacterController;
class IndicatorTarget;
struct AnimationClip;

namespace Korvel {

class AnimalAnimationManager;
class EnemyCollider;
class KillXEnemiesWaveManager;
class WaypointHolder;

enum class AnimalState { IDLE, WALK, RUN, ATTACK, GETHIT, DEAD, ALERTED };

class GenericAnimal : public Component {
  // What the frame of a walking animal reads comes first, so that it finds all of it on a line or two of the
  // cache beside the component's own fields. The rest follow in their usual groups.
 public:
  /// Set by the designer; spawners set it, and `myWpHolder`, for their own animals.
  AnimalState myState = AnimalState::IDLE;
  /// The intro's preview: it only plays its clip.
  bool viewAnimal = false;
  bool isBird = false;
  /// Set in play.
  bool isDead = false;
  /// Set in play: running follows the set to and fro instead of pursuing something.
  bool simpleRunEnabled = false;
  float gravityMultiplier = 1;
  /// Both are rescaled on creation: see `ScaledSpeed`.
  float walkSpeed = 1.75f;
  float runSpeed = 3;
  float turnSpeed = 5;
  Ref<WaypointHolder> myWpHolder;

 private:
  /// The AI runs.
  bool isInited = false;
  /// A flinch ran out while play was paused.
  bool flinchEndIsDue = false;
  float currentDirTime = 0;
  Vec3 target = kZero;
  /// Its y carries the speed of a fall.
  Vec3 moveDirection = kZero;
  Ref<CharacterController> characterController;
  Ref<IndicatorTarget> myUITarget;

 public:
  // Set by the designer.

  AnimalName animalName = AnimalName::AXIS_DEER;
  /// The object's scale from its creation on. A smaller animal is also slower.
  float localScale = 2.5f;
  /// A scene animal that does not count toward the goal.
  bool extraAnimalORBird = false;
  /// May flee to an escape zone.
  bool fararHoSktaHai = false;
  bool canAttack = true;
  bool increaseSpeedOverTime = false;
  /// A runner that is not alerted gives up on a target farther than this.
  float detectRadius = 20;
  float attackDistance = 20;
  /// Seconds between blows.
  float attackSpeed = 1;
  /// A blow, in hundredths of the player's health.
  Vec2 attackDamageRange{10, 15};
  /// What `DoSniffing` looks at, and takes for prey besides the player.
  LayerMask detectionLayers = 0;
  std::vector<std::string> detectTags;
  std::shared_ptr<const AudioClip> gethitSound;
  std::shared_ptr<const AudioClip> attackSound;
  std::shared_ptr<const AudioClip> deathSound;
  /// The first two alternate.
  std::vector<std::shared_ptr<const AudioClip>> runSounds;
  /// Seconds after which a walker gives up on its point and takes the next.
  Vec2 randomDirTimeRange{10, 20};
  /// The hit zones' objects, and those of them that are not organs.
  std::vector<Ref<SceneObject>> colliders;
  std::vector<Ref<SceneObject>> otherThanOrgansColliders;
  /// What the bullet camera turns to.
  Ref<SceneObject> spineBone;

  // Set in play.

  Ref<KillXEnemiesWaveManager> waveManager;
  /// The zone of the latest hit.
  Ref<EnemyCollider> deadByAnimalCollider;
  /// Attacking or fleeing. It never calms down again.
  bool isAlerted = false;
  /// Running for an escape zone.
  bool farar = false;

  /// What an authored speed becomes for an animal of that scale, in units a second.
  static float ScaledSpeed(float speed, float scale);

  /// Starts the animal on its set. On an empty set it logs an error and removes itself.
  void Init();
  void Init(Ref<WaypointHolder> waypointHolder);
  void Init(Ref<WaypointHolder> waypointHolder, Ref<KillXEnemiesWaveManager> manager);
  void PauseMeForTimeup();
  void ResumeMeForTimeupReward();
  /// Starts again from the first point of its set.
  void ResetMe();
  /// Holds still for the slow-motion bullet, and lets go again.
  void SlowMotionCameraActivated();
  void SlowMotionCameraDeActivated();
  void ToggleVolume(bool soundOn);
  void HideIndicator();
  /// Plays the clip and the sound of the present state.
  void PlayAnimation();
  Sequence PlayFootStepSound();

  void MoveAnimal(float moveSpeed);
  /// Steers toward the target.
  void ChangeDirection();
  void UpdateWaypointIndex();
  bool IsGrounded() const;

  void AttackOnAlert();
  Sequence GiveDamage();
  /// Takes fright: looks about, then runs for the farthest escape zone.
  void FaraHoJao();
  Sequence AagyPichyDaikhKarBaghJao();
  void AnimalGetHit();
  void ResetAnimStateAfterHit();
  /// Looks for prey within `detectRadius` and runs at it.
  void DoSniffing();

  /// Dies; the body stays for `deadbodyHideTime` seconds.
  void Dead(float deadbodyHideTime);
  void DecideDeathAnimClip();
  void HideMyColliders();
  /// A runner's body slides on.
  Sequence AnimalKoGhaseetoDeathKyWqt();
  /// A bird falls.
  Sequence ApplyDeadGravity();
  Sequence DestroyAndCheckIfDeadAnimIsPlayingOrNot(float deadbodyHideTime);
  void ShowOnlyOrgansColliders(bool show);

  // A designer's tools, for after `colliders` and the bones are in place.

  void LoadOtherThanOrgansColliders();
  void ClearOrgansColliders() { otherThanOrgansColliders.clear(); }
  /// Takes the first child of the root bone, `kRootBoneName`.
  void SetupSpineBone();

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnDestroy() override;

 private:
  static constexpr float kGravity = -90;
  static constexpr const char* kEndOfFlinch = "ResetAnimStateAfterHit";

  static bool IsPlayPaused();
  void Enter(AnimalState state);
  void Voice(const std::shared_ptr<const AudioClip>& clip, float spatialBlend);
  void FindPlayer();
  float DistanceToTarget() const;
  void ReturnIfLost();
  void RestartDirectionTimer();
  void Walk();
  void Run();
  /// False when the animal has given up the chase.
  bool Pursue();
  void CalmDown();
  void Attack();
  Ref<SceneObject> FarthestEscapeZone() const;
  void Escape();
  std::shared_ptr<const AnimationClip> DeathClipForZone() const;
  std::shared_ptr<const AnimationClip> DeathClipForState() const;

  Ref<AnimalAnimationManager> animManager;
  Ref<AudioSource> myAudioSource;

  AnimalState lastState = AnimalState::IDLE;
  AnimalState lastStateBeforeHit = AnimalState::IDLE;
  float savedWalkSpeed = 0;
  float savedRunSpeed = 0;

  Ref<SceneObject> initialTarget;
  /// Its own place on a kill-X set.
  int lastWpIndex = 0;
  /// What it runs at: the player or an escape zone.
  Ref<SceneObject> detectedTransform;
  Ref<SceneObject> playerTransform;
  /// Game times before which it does not sniff, or strike, again.
  double lastDetectTime = 0;
  double lastAttackTime = 0;

  std::shared_ptr<const AnimationClip> deathAnimClip;
  size_t currentStep = 0;
  float lastFootStepAudioTime = 0;
  bool isPlayingLastFootstepSound = false;
};

}  // namespace Korvel
