/*
 * Builds the two tools that hang from the player's view: a knife with two strokes and a grenade
 * thrower. AddTool makes an inactive object with an animation, a sound source and a hand below the
 * picture, and the two public functions add clips and the gameplay component. Clips find their
 * targets by the names "Hand" and "Held", so these must match the objects. Places are written as
 * seen from the eye, and HandAt turns them into shifts from the resting hand: a height of 0.02
 * becomes a rise of 0.52.
 */
#include "content/weapons/Sidearms.h"

#include "content/Layers.h"
#include "content/sounds/Sounds.h"
#include "content/weapons/Bearer.h"
#include "content/weapons/Choreography.h"
#include "content/weapons/Gunsmith.h"
#include "content/weapons/WeaponEffects.h"
#include "game/KorvelGameplayKit/Scripts/Names.h"
#include "game/weapons/grenade.h"
#include "game/weapons/meleeWeapon.h"
#include "game/weapons/throwgrenade.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/rendering/Renderer.h"

namespace content {
namespace {

/// The hand waits below the picture.
constexpr Vec3 kOutOfSight{0.3f, -0.5f, 0.4f};
constexpr Vec3 kElbow{0.2f, -0.5f, -0.5f};
constexpr float kStrokeTime = 0.55f;
constexpr float kThrowTime = 0.8f;
/// The share of a throw after which the grenade is away.
constexpr float kRelease = 0.6f;
/// Where it leaves from.
constexpr Vec3 kThrowFrom{0.15f, 0, 0.7f};

std::shared_ptr<const Mesh> KnifeMesh() {
  Gunsmith smith;
  smith.color = kWalnut;
  smith.Lathe({{0, -0.062f}, {0.017f, -0.058f}, {0.013f, -0.04f}, {0.015f, 0}, {0.012f, 0.05f}}, 8);
  smith.color = kBrass;
  smith.Box({0, 0.054f, 0.004f}, {0.016f, 0.008f, 0.062f}, 0.003f);
  smith.color = Rgb(0xd5dce2);
  // The outline narrows to a point at -1 and is flat at 1, which gives the blade one cutting edge
  // and a broad back. The last section has no size and closes the tip.
  smith.Loft({{{0, 0.058f, 0.002f}, {0.004f, 0.018f}},
              {{0, 0.16f, 0.004f}, {0.0035f, 0.021f}},
              {{0, 0.205f, 0}, {0.003f, 0.015f}},
              {{0, 0.25f, -0.014f}, {0, 0}}},
             {.outline = {{0, -1}, {1, -0.1f}, {1, 1}, {-1, 1}, {-1, -0.1f}}, .axis = kUp});
  return smith.Build();
}

// Built once and shared by the grenade in the hand and the one that is thrown.
std::shared_ptr<const Mesh> GrenadeMesh() {
  static const auto mesh = [] {
    Gunsmith smith;
    smith.variation = 0.12f;
    smith.color = Rgb(0x5a6b38);
    smith.Blob(kZero, {0.032f, 0.044f, 0.032f});
    smith.color = kSteel;
    smith.Cylinder({0, 0.035f, 0}, {0, 0.064f, 0}, 0.011f);
    smith.Tube({{0, 0.064f, 0}, {0, 0.055f, -0.026f}, {0, 0, -0.038f}}, 0.006f, 0.004f, 4);
    return smith.Build();
  }();
  return mesh;
}

Template ThrownGrenade() {
  return {"Grenade", [](SceneObject& root) {
            root.SetLayer(kDebrisLayer);
            // Thrown grenades are drawn at twice the size of the held one, which shares the same
            // mesh.
            root.SetLocalScale(Vec3(2));
            root.Add<Renderer>(GrenadeMesh(), WeaponMaterial());
            root.Add<Collider>(BoxShape{.size = {0.07f, 0.1f, 0.07f}});
            root.Add<RigidBody>().mass = 0.26f;
            root.Add<grenade>().explosion = Explosion();
          }};
}

/// An inactive object with a hand that holds `held`, an animation and a sound source.
SceneObject& AddTool(SceneObject& view, std::string name, std::shared_ptr<const Mesh> held, float thickness) {
  SceneObject& tool = view.AddChild(std::move(name));
  tool.SetActive(false);
  tool.Add<Animation>();
  tool.Add<AudioSource>();
  // Must remain the first child, since AddGrenadeThrower reaches it with Child(0).
  SceneObject& hand = tool.AddChild("Hand", kOutOfSight);
  hand.Add<Renderer>(HandMesh(Hand::Right, {.radius = Vec2(thickness), .elbow = kElbow}));
  hand.AddChild("Held").Add<Renderer>(std::move(held), WeaponMaterial());
  return tool;
}

/// A beat that puts the hand at `place`, measured from the eye.
Beat HandAt(float at, Vec3 place, Vec3 turn) { return {at, place - kOutOfSight, turn}; }

}  // namespace

SceneObject& AddKnife(SceneObject& view, SceneObject& rayfirer) {
  static const auto blade = KnifeMesh();
  SceneObject& tool = AddTool(view, "Knife", blade, 0.014f);
  const std::vector<Performer> cast{{"Hand", kOutOfSight}};
  meleeWeapon& knife = tool.Add<meleeWeapon>();
  // Beat times are shares of the stroke: 0.22 of 0.55 seconds is about 0.12 seconds. The slash
  // comes first and so becomes the default clip below.
  knife.attackAnims = {Choreograph(cast, "slash", kStrokeTime,
                                   {{"Hand",
                                     {HandAt(0.22f, {0.3f, 0.02f, 0.5f}, {10, 10, -35}),
                                      HandAt(0.55f, {-0.16f, -0.14f, 0.55f}, {22, -22, 25})}}}),
                       Choreograph(cast, "stab", kStrokeTime,
                                   {{"Hand",
                                     {HandAt(0.2f, {0.2f, -0.15f, 0.36f}, {35, -5, 0}),
                                      HandAt(0.42f, {0.06f, -0.08f, 0.62f}, {42, -10, 5})}}})};
  knife.attackSound = ClipOf(Sound::KnifeSwing);
  knife.myAudioSource = tool.Get<AudioSource>();
  knife.rayfirer = rayfirer;

  Animation& animation = *tool.Get<Animation>();
  // Both strokes are registered with the animation as well as listed in the knife, so the two
  // lists hold the same clips.
  for (const auto& stroke : knife.attackAnims) animation.AddClip(stroke);
  animation.defaultClip = knife.attackAnims.front();
  return tool;
}

SceneObject& AddGrenadeThrower(SceneObject& view, SceneObject& player) {
  SceneObject& tool = AddTool(view, "Grenade thrower", GrenadeMesh(), 0.03f);
  // The tool itself is moved to the point of release. That shifts its child too, so the hand's
  // resting place has to give up the same amount, both in the cast here and on the object further
  // down.
  tool.SetLocalPosition(kThrowFrom);
  // Choreograph's result is copied, because the track that hides the grenade still has to be added
  // before the clip is shared as const.
  AnimationClip throwing = *Choreograph({{"Hand", kOutOfSight - kThrowFrom}}, Korvel::kThrowClip, kThrowTime,
                                        {{"Hand",
                                          {HandAt(0.22f, {0.2f, -0.1f, 0.46f}, {-10, -20, 0}),
                                           HandAt(0.44f, {0.32f, 0.08f, 0.3f}, {-40, 0, -10}),
                                           HandAt(kRelease, kThrowFrom - kForward * 0.1f, {10, -10, 0})}}});
  // Track times are in seconds, unlike the beats: 0.6 of 0.8 gives 0.48. The ejection delay uses
  // the same product, so the held grenade vanishes as the thrown one is due. Change the constants,
  // not one of the two places.
  throwing.tracks.push_back({.target = "Held", .active = {{0, true}, {kRelease * kThrowTime, false}}});
  tool.Get<Animation>()->defaultClip = std::make_shared<const AnimationClip>(std::move(throwing));
  // Adding the tool's position back gives kOutOfSight again, so HandAt's shifts still hold for
  // this tool.
  tool.Child(0).SetLocalPosition(kOutOfSight - kThrowFrom);

  throwgrenade& thrower = tool.Add<throwgrenade>();
  thrower.ejectdelay = kRelease * kThrowTime;
  thrower.projectile = ThrownGrenade();
  thrower.throwSound = ClipOf(Sound::GrenadeThrow);
  thrower.myAudioSource = tool.Get<AudioSource>();
  thrower.player = player;
  return tool;
}

}  // namespace content
