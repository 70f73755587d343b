// The player's motor. Wounds and death are in playercontrollerHealth.cpp.
#include "game/weapons/playercontroller.h"

#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Scripts/Names.h"
#include "game/weapons/PlayerInput.h"
#include "game/weapons/TutorialSteps.h"
#include "game/weapons/playerrotate.h"
#include "game/weapons/weaponselector.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/time/Time.h"
#include "platform/ui/RawImage.h"

namespace {

constexpr float kWalkingSpeed = 5;
/// The share of the present pace from which footsteps are heard.
constexpr float kAudiblePace = 0.1f;
/// Only a player who is already moving ahead this fast can break into a sprint.
constexpr float kSprintFrom = 0.5f;
constexpr float kHeadroom = 2.2f;
constexpr float kCameraEaseRate = 4;
constexpr float kAnimatorStep = 0.1f;
constexpr float kLandingSoundGap = 0.8f;
constexpr float kTutorialWalk = 2.5f;

float Now() { return static_cast<float>(Time::Now()); }

}  // namespace

void playercontroller::OnCreate() {
  reference = Object().AddChild("Reference");
  weaponanimator = weaponroot->Get<Animator>();
  headanimator = head->Get<Animator>();
  controller = Object().Get<CharacterController>();
  rotatescript = Object().Get<playerrotate>();
  inventory = Object().Get<weaponselector>();
  // Both are cleared whatever they held before, so hit points do not grow back and a landing costs
  // none until these are set again.
  regen = 0;
  falldamage = 0;
  Listen(Korvel::kDamageMessage, &playercontroller::Damage);
}

void playercontroller::OnFirstFrame() {
  // Replaces whatever normalspeed held, so the walking pace is 5 and not the header's 4.
  speed = normalspeed = kWalkingSpeed;
  painflashtexture->CrossFadeAlpha(0, 0);
  canrun = canrun2 = true;
  cameranextposition = camerahighposition;
  Object().SetLocalPosition(kZero);
  // Taken after the move to the local origin and not updated later, so the tutorial measures the
  // distance from the start, not from the last frame.
  lastPlayerPos = Object().Position();
}

// The order matters. The ground state and the pace settle moveDirection before Move uses it, and
// NoticeGroundContact follows Move because the controller's grounded state comes from its latest
// move.
void playercontroller::OnFrame() {
  const auto hub = Korvel::GameplayManager::Instance();
  if (hub && hub->GamePaused) return;

  // The conjugate of a unit rotation is its inverse, so this brings the world velocity into the
  // player's own axes; z is then the speed ahead, which ChoosePace tests.
  localvelocity = glm::conjugate(Object().Rotation()) * controller->Velocity();
  inventory->hideweapons = false;
  rotatescript->SetEnabled(true);

  // Only the yaw is copied. With the pitch as well, looking down would point part of the forward
  // walk at the ground, and that part is dropped below.
  reference->SetEuler({0, mycamera->Euler().y, 0});
  const Vec3 targetDirection = Normalized(playerInput->HorizontalMovement() * Object().Right() +
                                          playerInput->VerticalMovement() * reference->Forward());
  if (controller->IsGrounded()) {
    StandOnGround();
  } else {
    Fall();
  }
  ChoosePace();
  const Vec3 targetVelocity = targetDirection * speed;
  // The vertical speed carries over from frame to frame, so that a jump and the pull of gravity
  // can build on it.
  moveDirection = {targetVelocity.x, moveDirection.y, targetVelocity.z};

  // The distance is tested first, so the tutorial step is not asked for until the player has gone
  // more than 2.5 from the start.
  if (Distance(Object().Position(), lastPlayerPos) > kTutorialWalk &&
      CompleteTutorialStep(TutorialStep::Walk)) {
    Log::Info("~~~~~~~~~~~~~~~~~~~Updating Player Movement Tutorial Step");
  }
  // Checked ahead of this frame's regeneration, which could otherwise lift a player who has just
  // run out of hit points.
  NoticeDeath();
  EaseCameraHeight();
  FeedAnimators();
  controller->Move(moveDirection * Time::Delta());
  NoticeGroundContact();

  if (maxhitpoints > hitpoints) hitpoints += regen * Time::Delta();
  ShowHealth();
}

void playercontroller::StandOnGround() {
  airTime = 0;
  if (Input::ButtonDown("Crouch")) crouchcheck();
  const float height = crouching ? crouchHeight : normalHeight;
  // Half the height puts the capsule's foot at the object's origin: a height of 2 is centred at 1,
  // and a crouch of 1 at 0.5.
  controller->SetCenter({0, height * 0.5f, 0});
  controller->SetHeight(height);
  cameranextposition = crouching ? cameralowposition : camerahighposition;

  // A held button counts, so the player jumps again as soon as nextjump has passed.
  const bool jumps = Input::Button("Jump") && Now() > nextjump;
  if (jumps) {
    moveDirection.y = jumpHeight;
    nextjump = Now() + jumpinterval;
    myAudioSource->PlayOneShot(jumpclip);
    // A jump also tries to end a crouch. Under a low ceiling the crouch stays, but the jump goes
    // ahead; the new height is applied in the next grounded frame.
    if (crouching) crouchcheck();
  }
  for (const auto& animator : {weaponanimator, headanimator}) animator->SetBool("jump", jumps);
  PlayFootsteps();
}

void playercontroller::Fall() {
  airTime += Time::Delta();
  moveDirection.y -= gravity * Time::Delta();
  // Pushed on in each airborne frame, so the wait for the next jump runs from the landing, not
  // from the take-off.
  nextjump = Now() + jumpinterval;
  myAudioSource->Pause();
}

void playercontroller::PlayFootsteps() {
  AudioSource& steps = *myAudioSource;
  // speed is still the pace chosen in the previous frame, because ChoosePace runs later. At a pace
  // of 5, movement slower than 0.5 is silent.
  if (Length(localvelocity) / speed < kAudiblePace) {
    steps.Pause();
    return;
  }
  // Exact comparison works here because ChoosePace copies these fields into speed unchanged.
  if (speed == runspeed) {
    if (steps.clip == walkloop || steps.clip == crouchloop) steps.clip = runloop;
  } else if (speed == crouchspeed) {
    if (steps.clip == walkloop || steps.clip == runloop) steps.clip = crouchloop;
  } else {
    steps.clip = walkloop;
  }
  if (!steps.IsPlaying()) {
    steps.loop = true;
    steps.Play();
  }
}

void playercontroller::ChoosePace() {
  // Both flags must allow the sprint. It overrides the crouching pace but leaves the crouch
  // itself, and so the height, alone.
  running = Input::Button("Fire2") && canrun && canrun2 && localvelocity.z > kSprintFrom;
  speed = running ? runspeed : crouching ? crouchspeed : normalspeed;
}

void playercontroller::crouchcheck() {
  // The ray is 0.2 longer than the default standing height of 2. It guards both directions, so a
  // low ceiling also keeps a standing player from crouching.
  if (!Physics::Raycast(Object().Position(), kUp, kHeadroom, mask)) crouching = !crouching;
}

void playercontroller::EaseCameraHeight() {
  Vec3 position = mycamera->LocalPosition();
  position.y = Lerp(position.y, cameranextposition, kCameraEaseRate * Time::Delta());
  mycamera->SetLocalPosition(position);
}

void playercontroller::FeedAnimators() {
  for (const auto& animator : {weaponanimator, headanimator}) {
    animator->SetBool("grounded", controller->IsGrounded());
    animator->SetFloat("speed", Length(localvelocity), dampTime, kAnimatorStep);
  }
}

void playercontroller::NoticeGroundContact() {
  const bool grounded = controller->IsGrounded();
  // Walking off an edge sounds the same as jumping, since just the loss of contact is tested.
  if (prevGrounded && !grounded) myAudioSource2->PlayOneShot(jumpclip);
  if (!prevGrounded && grounded) {
    // airTime still holds the whole flight, as StandOnGround clears it in the next frame. With
    // falldamage at 10, 2.5 s in the air costs 2.5 * 10 * 2 = 50.
    if (airTime > falltreshold) Damage(airTime * falldamage * 2);
    if (!myAudioSource->IsPlaying() && Now() > nextcheck) myAudioSource2->PlayOneShot(landclip);
    // Moved on at silent landings too, so a run of quick bounces stays quiet until 0.8 s pass
    // between two of them.
    nextcheck = Now() + kLandingSoundGap;
  }
  prevGrounded = grounded;
}
