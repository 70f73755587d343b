// The player's rig: a root that stays at the start, the body that walks, and on it the head, the cameras and
// whatever the hands hold.
#include "content/Layers.h"
#include "content/sounds/Sounds.h"
#include "content/ui/Refresher.h"
#include "content/weapons/Choreography.h"
#include "content/weapons/HeldWeapon.h"
#include "content/weapons/RigHud.h"
#include "content/weapons/Sidearms.h"
#include "content/weapons/WeaponEffects.h"
#include "content/weapons/Weapons.h"
#include "game/KorvelGameplayKit/Scripts/Names.h"
#include "game/weapons/PlayerInput.h"
#include "game/weapons/camerarotate.h"
#include "game/weapons/playercontroller.h"
#include "game/weapons/playerrotate.h"
#include "game/weapons/pushbodies.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/weaponselector.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/CharacterController.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/ImpactEffects.h"
#include "platform/rendering/PostVolume.h"

namespace content {
namespace {

/// The look control starts out looking up. Its mount leans forward by as much, and by this much more, to
/// look down on the field.
constexpr float kStartDip = 5;
constexpr float kViewFov = 65;
// `AddHeldWeapon` also hands this to the controller as the weapon's normal field of view, from
// which aiming goes to 40.
constexpr float kWeaponFov = 48;
constexpr int kGrenades = 3;

/// An animator on `object` that rocks a new child in step with the player, by `amount`. Returns the child.
SceneObject& AddBob(SceneObject& object, std::string name, Vec2 amount) {
  // At a speed of 5 the stride plays at its own pace, 0.8 seconds a cycle; at 10 it takes 0.4.
  constexpr float kStrideSeconds = 0.8f, kStrideSpeed = 5, kStandingStill = 1.5f;
  const std::vector<Performer> cast{{name}};
  const Vec3 side{amount.x, 0, 0}, dip{0, -amount.y, 0};
  // Key times are shares of the clip's length. An amount of {0.02, 0.035} puts the child at (0.02,
  // -0.035) after 0.2 seconds and at (-0.02, -0.035) after 0.6, so a cycle sways once to each side
  // but dips twice.
  AnimationClip stride = *Choreograph(cast, "stride", kStrideSeconds,
                                      {{name, {{0.25f, side + dip}, {0.5f}, {0.75f, dip - side}}}});
  stride.looping = true;

  // A jump at a run meets the first two conditions, so airborne is listed ahead of striding.
  // Standing accepts anything and has to stay last, as the fallback.
  object.Add<Animator>().states = {
      {"Airborne", Choreograph(cast, "airborne", 0.2f, {{name, {{1, dip * 2.0f}}}}),
       [](const Animator& body) { return body.GetBool("jump") || !body.GetBool("grounded"); }},
      {"Striding", std::make_shared<const AnimationClip>(std::move(stride)),
       [](const Animator& body) { return body.GetFloat("speed") > kStandingStill; },
       [](const Animator& body) { return body.GetFloat("speed") / kStrideSpeed; }},
      {"Standing", Choreograph(cast, "standing", 0.3f, {}), [](const Animator&) { return true; }}};
  // The clips address the child by this name. It is moved from only here, after its last use in
  // them.
  return object.AddChild(std::move(name));
}

SceneObject& AddEye(SceneObject& head) {
  const Quat lean = FromEuler({camerarotate::kStartPitch + kStartDip, 0, 0});
  // The offset cancels the shift that leaning gives the eye: (up - lean * up) * height + lean *
  // (up * height) = up * height. The eye thus stays straight above the head's origin, however
  // large the lean. The eye's own pitch then takes `kStartPitch` off again, and `kStartDip` is
  // what remains.
  SceneObject& mount = head.AddChild("Camera mount", (kUp - lean * kUp) * kEyeHeight);
  mount.SetLocalRotation(lean);

  SceneObject& eye = mount.AddChild("Main Camera", kUp * kEyeHeight);
  eye.SetTag(Camera::kMainTag);
  eye.SetLocalEuler({-camerarotate::kStartPitch, 0, 0});
  Camera& camera = eye.Add<Camera>();
  camera.fieldOfView = kViewFov;
  camera.cullingMask = kWorldView & ~MaskOf(kPlayerLayer);
  eye.Add<AudioListener>();
  eye.Add<PostVolume>().SetEnabled(false);
  eye.Add<camerarotate>();
  return eye;
}

Camera& AddWeaponCamera(SceneObject& eye) {
  Camera& camera = eye.AddChild("Weapon camera").Add<Camera>();
  // Drawn after the main camera and over its picture. Clearing depth alone keeps that picture but
  // forgets its distances, so a wall close by cannot cut into the weapon. The near plane is close
  // because the weapon is held right at the eye.
  camera.depth = 1;
  camera.clearMode = ClearMode::DepthOnly;
  camera.cullingMask = MaskOf(kWeaponLayer);
  camera.fieldOfView = kWeaponFov;
  camera.nearClip = 0.01f;
  camera.farClip = 10;
  return camera;
}

/// On the eye rather than on the weapon, so that no sway or clip takes a shot off the middle of the view.
SceneObject& AddRayfirer(SceneObject& eye) {
  SceneObject& rayfirer = eye.AddChild("Rayfirer");
  raycastfire& engine = rayfirer.Add<raycastfire>();
  engine.mask = kShootable;
  engine.impactblood = BloodPuff();
  engine.impactmelee = Splinters();

  ImpactEffects& impacts = rayfirer.Add<ImpactEffects>();
  // The same mask as the ray's own, so that both components look at the same surfaces.
  impacts.mask = kShootable;
  impacts.surfaces = {{kGroundLayer, DustPuff()}, {kPropLayer, Splinters()}};
  return rayfirer;
}

playercontroller& AddMotor(SceneObject& body) {
  body.SetTag(Korvel::tag::kPlayer);
  body.SetLayer(kPlayerLayer);
  body.Add<CharacterController>(0.5f, 2.0f, kUp);
  PlayerInput& input = body.Add<PlayerInput>();
  body.Add<playerrotate>();
  body.Add<pushbodies>();

  playercontroller& player = body.Add<playercontroller>();
  // `BuildRig` passes this same input on to the eye's `camerarotate`, so walking and looking read
  // one source.
  player.playerInput = input;
  player.jumpHeight = 6;
  player.jumpinterval = 0.3f;
  player.crouchspeed = 2;
  player.dampTime = 0.6f;
  player.mask = MaskOf(kPropLayer);
  player.myAudioSource = body.Add<AudioSource>();
  player.myAudioSource2 = body.Add<AudioSource>();
  player.myAudioSource->clip = player.walkloop = ClipOf(Sound::WalkLoop);
  player.runloop = ClipOf(Sound::RunLoop);
  player.crouchloop = ClipOf(Sound::CrouchLoop);
  player.jumpclip = ClipOf(Sound::Jump);
  player.landclip = ClipOf(Sound::Land);
  player.hurtsounds = {ClipOf(Sound::Hurt1), ClipOf(Sound::Hurt2), ClipOf(Sound::Hurt3)};
  return player;
}

/// A pivot at the player's feet. The body that his death leaves behind is his own, which keels over on it.
SceneObject& AddFall(SceneObject& body, playercontroller& player) {
  SceneObject& pivot = body.AddChild("Fall");
  Animation& fall = pivot.Add<Animation>();
  // The roll gathers speed as a fall does: 10 degrees in the first 0.25 seconds, 22 more in the
  // next 0.2, and 36 more in the last 0.2.
  fall.defaultClip = std::make_shared<AnimationClip>(
      AnimationClip{.name = "fall",
                    .length = 0.65f,
                    .tracks = {{.rotation = {{0, kNoRotation},
                                             {0.25f, FromEuler({-5, 0, 10})},
                                             {0.45f, FromEuler({-12, 0, 32})},
                                             {0.65f, FromEuler({-18, 0, 68})}}}}});
  // What this template builds is a mere trigger: once shown, it plays the clip on the pivot, and
  // the head, cameras and hands below the pivot go down with it.
  player.Deadplayer = {"Dead player", [fall = Ref<Animation>(fall)](SceneObject& root) {
                         root.Add<Refresher>(Refresher::When::Shown, [fall] { fall->Play(); });
                       }};
  return pivot;
}

void BuildRig(SceneObject& root, int weapon) {
  SceneObject& body = root.AddChild("playerController");
  playercontroller& player = AddMotor(body);
  // `player.head` is the object above the bob, so the controller's reference is not the child that
  // the animator rocks.
  player.head = AddFall(body, player).AddChild("Head");
  SceneObject& eye = AddEye(AddBob(*player.head, "Head bob", {0.02f, 0.035f}));
  eye.Get<camerarotate>()->playerInput = player.playerInput;
  player.mycamera = player.recoilCamera = eye;

  Camera& weaponCamera = AddWeaponCamera(eye);
  SceneObject& view = eye.AddChild("Hands");
  view.SetLayer(kWeaponLayer);
  SceneObject& rayfirer = AddRayfirer(eye);
  player.weaponroot = view.AddChild("Weapon root");
  // `RigParts` holds references, so the things it names must exist by now and outlive it. The
  // knife gets the same rayfirer as the weapon.
  const RigParts parts{
      body, eye, weaponCamera, rayfirer, AddKnife(view, rayfirer), AddGrenadeThrower(view, body)};

  weaponselector& selector = body.Add<weaponselector>();
  // The rig carries one weapon, and `HaveWeapons` has one entry to match it. The weapon comes back
  // inactive and waits for the selector to draw it.
  selector.Weapons = {
      AddHeldWeapon(AddBob(*player.weaponroot, "Weapon bob", {0.006f, 0.005f}), weapon, parts)};
  selector.HaveWeapons = {true};
  selector.grenade = kGrenades;
  selector.myaudioSource = body.Add<AudioSource>();
  selector.switchsound = ClipOf(Sound::WeaponSwitch);
  // Comes last, as it is given the player and the selector once both are filled in.
  AddRigHud(root, player, selector);
}

}  // namespace

// The number is captured by value, because the template may be built long after this call has
// returned.
Template PlayerRig(int weapon) {
  return {"Player", [weapon](SceneObject& root) { BuildRig(root, weapon); }};
}

}  // namespace content
