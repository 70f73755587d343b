/*
 * Fits a scene object out as an animal that the game's rules can drive, bird or beast. MakeHunted
 * adds the figure first, because the hit zones, the looks and the crown are all built from it, and
 * then the GenericAnimal, whose colliders and sounds the helpers fill in. The creature supplies
 * shapes, clips and measurements. Its family picks the sounds and decides whether it gets a bird's
 * clips, controller and marker height or a beast's.
 */
#include "content/animals/Hunted.h"

#include "content/Layers.h"
#include "content/animals/Crown.h"
#include "content/animals/Figure.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/AnimalAnimationManager.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/AnimalDamageManager.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/GenericAnimal.h"
#include "game/KorvelGameplayKit/Scripts/Names.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Armature.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/CharacterController.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/Light.h"
#include "platform/rendering/ParticleSystem.h"
#include "platform/rendering/Renderer.h"
#include "platform/ui/IndicatorTarget.h"

namespace content::animals {
namespace {

using Korvel::AnimalAnimationManager;
using Korvel::GenericAnimal;

/// In the order of `AnimalColliderType`.
constexpr const char* kZoneNames[] = {"Left flank", "Right flank", "Chest", "Left cheek", "Right cheek",
                                      "Legs",       "Brain",       "Lungs", "Tail"};

/// How far beyond its own nose an attacker stops: its lunge then just fills the hunter's view.
constexpr float kStrikeGap = 1.9f;

bool IsBird(const Creature& creature) { return creature.traits.family == Family::Bird; }

/// The speed to author so that the rules' scaling turns it into `speed`.
float Authored(float speed) {
  // Two samples of ScaledSpeed give its offset and its slope, and the return line inverts them. If
  // it gave 2 + 3v, a wanted speed of 11 would be authored as (11 - 2) / 3 = 3. This holds only
  // while ScaledSpeed is linear in its first argument.
  const float offset = GenericAnimal::ScaledSpeed(0, 1);
  return (speed - offset) / (GenericAnimal::ScaledSpeed(1, 1) - offset);
}

void BuildBloodPuff(SceneObject& root) {
  // The rules turn its up direction away from the wound.
  SceneObject& wound = root.AddChild("Spray");
  // Pitching by -90 degrees points the child's forward along the root's up, the direction that the
  // rules aim.
  wound.SetLocalEuler({-90, 0, 0});
  auto& mist = wound.Add<ParticleSystem>();
  mist.burst = 12;
  mist.spread = 50;
  mist.speed = {0.8f, 3};
  mist.lifetime = {0.3f, 0.55f};
  mist.size = {0.16f, 0.3f};
  mist.growth = 2.4f;
  mist.gravity = 3;
  mist.drag = 3;
  mist.startColor = Rgb(0xb01414, 0.85f);
  // The alpha runs down to 0, so the mist fades out instead of vanishing at the end of its
  // lifetime.
  mist.endColor = Rgb(0x6e0c0c, 0);
}

void AddZones(const Figure& figure, const Creature& creature, GenericAnimal& animal) {
  std::vector<Ref<SceneObject>> anchors;
  // Every shared bone gets an anchor, with or without a zone, and they are pushed in bone order.
  // That is what lets a zone's bone number index the list below, so a zone may only name a shared
  // bone.
  for (int bone = 0; bone < kSharedBoneCount; ++bone) {
    anchors.push_back(figure.model->AddChild(creature.AnchorName(bone), creature.bones[bone].joint));
  }
  for (const HitZone& zone : creature.zones) {
    SceneObject& object = anchors[zone.bone]->AddChild(kZoneNames[static_cast<int>(zone.type)]);
    // A zone's place is given in the model's frame, while its parent sits at the joint, so the
    // joint is taken off. A zone at height 1.2 on a joint at height 1.0 ends up 0.2 above its
    // anchor.
    object.SetLocalPose({zone.place.position - creature.bones[zone.bone].joint, zone.place.rotation});
    object.SetLayer(kHitZoneLayer);
    object.SetTag(Korvel::tag::kFlesh);
    object.Add<Collider>(zone.shape);
    object.Add<Korvel::EnemyCollider>().colliderType = zone.type;
    animal.colliders.push_back(object);
  }
  // Called only after the loop, when the list of colliders is complete.
  animal.LoadOtherThanOrgansColliders();
}

void AddClips(SceneObject& root, const Creature& creature, AnimalAnimationManager& looks) {
  using Slot = AnimalAnimationManager::Clip AnimalAnimationManager::*;
  using Looks = AnimalAnimationManager;
  // Each row ties a field of the animation manager to the motion whose clip fills it. Birds and
  // beasts both get these; the second table is for beasts alone.
  static constexpr std::pair<Slot, Motion> kShared[] = {
      {&Looks::idleClip, Motion::Idle},
      {&Looks::walkClip, Motion::Walk},
      {&Looks::runClip, Motion::Run},
      {&Looks::hitClip, Motion::Hit},
      {&Looks::idleDeathClip, Motion::IdleDeath},
      {&Looks::runDeathClip, Motion::RunDeath},
      {&Looks::idleDeath_L, Motion::LeftDeath},
      {&Looks::idleDeath_R, Motion::RightDeath},
  };
  static constexpr std::pair<Slot, Motion> kOnLegs[] = {
      {&Looks::alertStart, Motion::Alert},
      {&Looks::attackClip, Motion::Attack},
      {&Looks::attackDeathClip, Motion::AttackDeath},
      {&Looks::idleDeath_F, Motion::FrontDeath},
      {&Looks::idleHeadDeath_L, Motion::LeftHeadDeath},
      {&Looks::idleHeadDeath_R, Motion::RightHeadDeath},
      {&Looks::runHeadDeath_L, Motion::RunLeftHeadDeath},
      {&Looks::runHeadDeath_R, Motion::RunRightHeadDeath},
  };

  auto& animation = root.Add<Animation>();
  const auto fill = [&](const auto& slots) {
    // The clip goes into the manager's field and into the Animation component in one step, so both
    // hold the same one.
    for (const auto& [slot, motion] : slots) animation.AddClip(looks.*slot = creature.ClipOf(motion));
  };
  fill(kShared);
  if (IsBird(creature)) {
    // The impact clip has no field in the tables, so it is registered with the Animation alone. A
    // bird's fields from the second table are left as they were.
    animation.AddClip(creature.ClipOf(Motion::Impact));
  } else {
    fill(kOnLegs);
  }
  // It is alive before the level starts, too.
  animation.defaultClip = looks.idleClip;
  animation.playAutomatically = true;
}

void AddLooks(SceneObject& root, const Figure& figure, const Creature& creature) {
  auto& looks = root.Add<AnimalAnimationManager>();
  looks.animalRenderer = figure.skin;
  looks.skinTextures = creature.skins;
  looks.randomVisibleObjects = figure.headgear;
  if (creature.organs) {
    // They cost no draw until the x-ray view gives them its material.
    const auto unseen = std::make_shared<Material>(Material{.tint = kClear, .blend = Blend::Transparent});
    looks.organsRendrer = figure.model->AddChild("Organs").Add<Renderer>(creature.organs, unseen);
    // Sharing the skin's armature makes the organs bend with the body.
    looks.organsRendrer->armature = figure.armature;
  }
  // The lamp hangs one unit above the animal's height, so at 3 for a height of 2. Its mask limits
  // it to the animal layer, which keeps it from brightening the ground around.
  SceneObject& lamp = root.AddChild("Lamp", kUp * (creature.traits.height + 1));
  lamp.Add<Light>().cullingMask = MaskOf(kAnimalLayer);
  looks.animalLights = {lamp};
  // This adds the Animation component that the last line of this function fetches, so it has to
  // come first.
  AddClips(root, creature, looks);

  // Nobody can tell how an animal that no camera sees is standing, so it is posed only when one can. The
  // skin is seen as far out as its bones can carry anything, organs and antlers too.
  root.Get<Animation>()->shows = {figure.skin};
}

void AddVoice(SceneObject& root, const Creature& creature, GenericAnimal& animal) {
  const Family family = creature.traits.family;
  root.Add<AudioSource>().spatialBlend = 1;
  animal.gethitSound = CallOf(family, Call::Hit);
  animal.attackSound = CallOf(family, Call::Attack);
  animal.deathSound = CallOf(family, Call::Death);
  // Families without a case of their own get hoofbeats, so a new family with other feet needs a
  // case here.
  switch (family) {
    case Family::Bird: animal.runSounds = {ClipOf(Sound::WingBeat1), ClipOf(Sound::WingBeat2)}; break;
    case Family::Bear:
    case Family::Cattle: animal.runSounds = {ClipOf(Sound::HeavyStep1), ClipOf(Sound::HeavyStep2)}; break;
    case Family::Cat:
    case Family::Dog:
    case Family::Small: animal.runSounds = {ClipOf(Sound::PawStep1), ClipOf(Sound::PawStep2)}; break;
    default: animal.runSounds = {ClipOf(Sound::HoofStep1), ClipOf(Sound::HoofStep2)};
  }
}

void AddController(SceneObject& root, const Creature& creature) {
  // A bird's is a ball, which halving its height in the fall cannot lift off the ground.
  const float radius = IsBird(creature) ? 0.3f : creature.size * 0.3f;
  // A capsule is never shorter than twice its radius, so a bird's height of 0.6 is exactly a ball
  // of radius 0.3. A beast of size 2 gets radius 0.6 and height 2. Raising the centre by half the
  // height puts the lowest point at the root's origin.
  const float height = IsBird(creature) ? 2 * radius : creature.size;
  auto& controller = root.Add<CharacterController>(radius, height, kUp * (height / 2));
  controller.hugsGround = !IsBird(creature);
  controller.skirtsObstacles = true;
}

}  // namespace

void MakeHunted(SceneObject& root, const Creature& creature) {
  const AnimalTraits& traits = creature.traits;
  root.SetLayer(kAnimalLayer);
  const Figure figure = AddFigure(root, creature);

  auto& animal = root.Add<GenericAnimal>();
  animal.localScale = 1;
  animal.isBird = IsBird(creature);
  animal.canAttack = traits.predator;
  // Set for beasts that are not predators. A bird that is no predator has neither this nor
  // canAttack.
  animal.fararHoSktaHai = !traits.predator && !animal.isBird;
  animal.walkSpeed = Authored(traits.walkSpeed);
  animal.runSpeed = Authored(traits.runSpeed);
  // The distance is measured from the middle of the body, so a share of the length covers the
  // front half before the gap is added. A length of 2 gives 1.24 + 1.9 = 3.14.
  animal.attackDistance = traits.length * 0.62f + kStrikeGap;
  animal.detectionLayers = MaskOf(kPlayerLayer);
  animal.detectTags = {Korvel::tag::kPlayer};
  animal.SetupSpineBone();

  AddZones(figure, creature, animal);
  AddLooks(root, figure, creature);
  AddVoice(root, creature, animal);
  AddController(root, creature);
  root.Add<Korvel::AnimalDamageManager>().hitEffect = {"Blood", BuildBloodPuff};
  auto& marked = root.Add<IndicatorTarget>();
  marked.crown = CrownOf(figure, creature);
  // An arrow aims here: over the antlers, or a bird's wings at the top of their beat.
  marked.height = traits.height + (animal.isBird ? 1.5f : 0.7f);

  SceneObject& view = root.AddChild("View", {traits.length * 1.5f, traits.height, traits.length});
  // Both points are in the root's frame, so their difference can serve as a local direction. With
  // length and height 2, the camera stands at (3, 2, 2) and looks along (-3, -1, -2) to the middle
  // of the body.
  view.SetLocalRotation(LookRotation(kUp * (traits.height / 2) - view.LocalPosition()));
  view.Add<Camera>().cullingMask = kWorldView;
  // The view starts switched off, so its camera draws nothing until something activates it.
  view.SetActive(false);
}

}  // namespace content::animals
