/*
 * Builds a small playable game in code and drives it through a hunt. OnStart sets up the managers,
 * catalogues and screens once and registers the scenes; loading the slope then runs BuildLevel,
 * which ends with the test's own callback from furnish_. Load therefore stores that callback and
 * picks the level before it asks for the scene, and Play goes on from the intro into the hunt.
 * Tests reach what they added through the animals list, which is emptied and refilled at each
 * build of the slope.
 */
#include "tests/game/hunt/HuntTest.h"

#include "content/Layers.h"
#include "content/screens/MenuScreens.h"
#include "content/screens/PlayScreens.h"
#include "content/ui/Widgets.h"
#include "content/weapons/Weapons.h"
#include "game/KorvelGameplayKit/Scripts/CheckAnimalName.h"
#include "game/KorvelGameplayKit/Scripts/Names.h"
#include "game/KorvelGameplayKit/Scripts/Social/GAManager.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/CharacterController.h"
#include "platform/rendering/Renderer.h"
#include "platform/ui/IndicatorTarget.h"

namespace Korvel {
namespace {

// The levels share one scene and differ only in their name and in whether they are free: index 0
// is "Level 1" and open from the start, the rest must be unlocked.
void AddCatalogues(GameplayManager& hub, int levels, int reward, float timeLimit) {
  for (int i = 0; i < levels; ++i) {
    hub.levelSceneData.push_back({std::make_shared<Level>(Level{.isTimeRestricted = true,
                                                                .restrictionTime = timeLimit,
                                                                .displayName = fmt::format("Level {}", i + 1),
                                                                .isFree = i == 0,
                                                                .reward = reward})});
    hub.levelNames.push_back("Slope");
  }
  hub.totalPlayableScenes = levels;
  hub.weaponsData = content::MakeWeaponCatalogue();
}

void AddScreens(SceneObject& root, const GameplayManager& hub) {
  SceneObject& canvas = content::AddCanvas(root, "Screens").Object();
  auto& ui = root.AddChild("UIManager").Add<UIManager>();
  content::BuildAimControls(canvas, ui);
  // The aim controls are already on the canvas and stay active; what is added from here on is
  // switched off below.
  const int firstScreen = canvas.ChildCount();
  content::BuildHud(canvas, ui);
  content::BuildLevelSelection(canvas, ui, hub);
  content::BuildFailureScreens(canvas, ui);
  content::BuildLoadingScreen(canvas, ui);
  for (int i = firstScreen; i < canvas.ChildCount(); ++i) canvas.Child(i).SetActive(false);
}

void AddClips(SceneObject& root, AnimalAnimationManager& looks, float seconds) {
  auto& animation = root.Add<Animation>();
  // Puts each clip on the Animation and returns the same one for the animation manager's fields,
  // so a clip the manager picks can also be found by its name.
  const auto clip = [&](std::string name, bool looping = false) {
    auto made = std::make_shared<const AnimationClip>(AnimationClip{std::move(name), seconds, looping});
    animation.AddClip(made);
    return made;
  };
  looks.idleClip = clip("idle", true);
  looks.walkClip = clip("walk", true);
  looks.runClip = clip("run", true);
  looks.attackClip = clip("attack");
  looks.hitClip = clip("hit");
  looks.alertStart = clip("alert");
  looks.idleDeathClip = clip("death");
  looks.runDeathClip = clip("run death");
  looks.idleDeath_F = clip("death F");
  looks.idleDeath_L = clip("death L");
  looks.idleDeath_R = clip("death R");
  looks.idleHeadDeath_L = clip("head death L");
  looks.idleHeadDeath_R = clip("head death R");
  looks.runHeadDeath_L = clip("run head death L");
  looks.runHeadDeath_R = clip("run head death R");
  clip("impact");
}

}  // namespace

void HuntTest::OnStart() {
  content::SetUpCollisionMatrix();
  *UIManager::isGameStarted = true;
  Scenes::Register(kMainMenuScene, [] {});
  Scenes::Register("Slope", [this] { BuildLevel(); });
  Build("Game", [](SceneObject& root) {
    root.Add<GAManager>();
    auto& hub = root.Add<GameplayManager>();
    hub.mainmenuSceneName = kMainMenuScene;
    hub.suspenseAS = root.Add<AudioSource>();
    hub.suspenseAS->clip = std::make_shared<AudioClip>("suspense", 30, AudioClip::Channels::Mono, nullptr);
    hub.xRayMaterial_Body = std::make_shared<Material>();
    AddCatalogues(hub, kLevels, kReward, kTimeLimit);
    content::FurnishBulletCam(root.AddChild("BulletCam"));
    AddScreens(root, hub);
  });
  Frames();
}

void HuntTest::BuildLevel() {
  constexpr float kHalfSize = 200;
  // The height field has just four corners: 200 * 0.1 gives -20 along z = -200 and 20 along z =
  // 200. In between it is an even slope, so it agrees with OnGround, which puts z = 30 at height
  // 3.
  const float far = OnGround(0, kHalfSize).y;
  SceneObject& ground = SceneObject::Create("Ground");
  ground.SetLayer(content::kGroundLayer);
  ground.SetPosition({-kHalfSize, 0, -kHalfSize});
  ground.Add<Collider>(HeightFieldShape{
      std::make_shared<HeightField>(HeightField{2, 2, 2 * kHalfSize, {-far, -far, far, far}})});
  AddSet({kZero}).playerInitWpHolder = true;

  SceneObject& object = SceneObject::Create("Intro");
  auto& intro = object.Add<LevelIntroCutscene>();
  intro.levelInfoCanvas = content::AddCanvas(object, "Level info").Object();
  intro.levelInfoText = content::AddLabel(*intro.levelInfoCanvas, "", {});
  intro.animalViewObj = object.AddChild("Animal view");
  intro.gameplayAudioMixer = std::make_shared<AudioMixer>();
  // Animals of the previous build are dropped first, so that index 0 is the first one this level
  // adds. The callback runs last because it may use what is built above, such as the intro.
  animals.clear();
  furnish_();
}

void HuntTest::Load(int level, std::function<void()> furnish) {
  // Must come before the scene is loaded, because BuildLevel calls it. It stays until the next
  // Load, so loading the slope again would furnish it in the same way.
  furnish_ = std::move(furnish);
  Hub().CurrentLevelNo = level;
  Hub().CurrentLevel = Hub().levelSceneData.at(level).level;
  Scenes::Load("Slope");
  Frames(2);
  Screens().UpdateUI(UIState::NONE);
  Hub().SetupLevelElements();
  Intro().StartCutscene();
}

void HuntTest::Play(int level, std::function<void()> furnish) {
  Load(level, std::move(furnish));
  Intro().CloseAndStartLevel();
  Frames(2);
}

void HuntTest::PlayWithHerd(int level, int count) {
  Play(level, [=, this] {
    for (int i = 0; i < count; ++i) AddAnimal({OnGround(5.0f * i, 30)});
  });
}

bool HuntTest::Shows(UIState state, float within) {
  return RunUntil([=] { return Screens().uiState == state; }, within);
}

Template HuntTest::Beast(std::function<void(GenericAnimal&)> change) {
  return {"Beast", [change](SceneObject& root) {
            root.SetLayer(content::kAnimalLayer);
            auto& animal = root.Add<GenericAnimal>();
            auto& looks = root.Add<AnimalAnimationManager>();
            root.Add<AnimalDamageManager>();
            root.Add<AudioSource>();
            root.Add<IndicatorTarget>();
            auto& controller = root.Add<CharacterController>(0.3f, 1.0f, Vec3(0, 0.5f, 0));
            AddClips(root, looks, kClipSeconds);
            looks.animalRenderer = root.Add<Renderer>(nullptr, std::make_shared<Material>());
            // Read from the hub while the animal is built, so CurrentLevel and its shot goals must
            // be set before.
            looks.showXRayView = Hub().CurrentLevel->HasShotGoals();
            // Colliders are added in enum order, so a zone's number is its index in the list;
            // Shoot relies on that.
            for (int zone = 0; zone <= static_cast<int>(AnimalColliderType::TAIL); ++zone) {
              SceneObject& part = root.AddChild("Zone");
              part.Add<EnemyCollider>().colliderType = static_cast<AnimalColliderType>(zone);
              animal.colliders.push_back(part);
            }
            animal.LoadOtherThanOrgansColliders();
            animal.canAttack = false;
            animal.attackDistance = 4;
            if (change) change(animal);
            // Comes after the change, which may have turned the animal into a bird.
            controller.hugsGround = !animal.isBird;
          }};
}

WaypointHolder& HuntTest::AddSet(const std::vector<Vec3>& points) {
  const BuildScope scope;
  SceneObject& object = SceneObject::Create("Set");
  auto& set = object.Add<WaypointHolder>();
  for (const Vec3 point : points) set.waypoints.push_back(object.AddChild("Point", point));
  return set;
}

GenericAnimal& HuntTest::AddAnimal(const std::vector<Vec3>& route,
                                   std::function<void(GenericAnimal&)> change) {
  const Template source = Beast([&](GenericAnimal& animal) {
    // One point or none means standing still, two or more mean walking. Each animal gets a set of
    // its own, because a set has a single cursor that animals sharing it would move for each
    // other.
    animal.myState = route.size() > 1 ? AnimalState::WALK : AnimalState::IDLE;
    animal.myWpHolder = AddSet(route);
    if (change) change(animal);
  });
  return *animals.emplace_back(
      Instantiate(source, route.empty() ? kZero : route.front()).Get<GenericAnimal>());
}

void HuntTest::AddVolume(std::string tag, Vec3 center) {
  SceneObject& volume = SceneObject::Create("Volume");
  volume.SetTag(std::move(tag));
  volume.SetLayer(content::kVolumeLayer);
  volume.SetPosition(center);
  // Tall enough for the slope: around (20, 3, 30) the box covers x from 16 to 24, z from 26 to 34
  // and heights from -7 to 13.
  volume.Add<Collider>(BoxShape{.size = {8, 20, 8}}, Collider::Kind::Trigger);
}

HunterScene& HuntTest::AddHunterScene() {
  SceneObject& object = SceneObject::Create("Hunter scene");
  auto& scene = object.Add<HunterScene>();
  scene.canPlayerHunterScene = true;
  scene.timeToDisableLevelCompleteScene = kTrophySeconds;
  scene.levelCompleteObject = object.AddChild("Trophy");
  scene.levelCompleteCutscenePoint = object.AddChild("Point", {1, 2, 3});
  scene.missedShotObject = object.AddChild("Missed shot");
  scene.hunterCanvas = object.AddChild("Canvas");
  // Two species, so that a test can see the trophy choose the one that was shot.
  for (const AnimalName species : {AnimalName::AXIS_DEER, AnimalName::MOOSE}) {
    auto& mark = scene.levelCompleteObject->AddChild(species == AnimalName::MOOSE ? "Moose" : "Deer")
                     .Add<CheckAnimalName>();
    mark.animalName = species;
    scene.allAmimalsInCutscene.push_back(mark);
  }
  return scene;
}

void HuntTest::Shoot(Ref<GenericAnimal> animal, float damage, AnimalColliderType zone) {
  SceneObject& part = *animal->colliders.at(static_cast<size_t>(zone));
  // The zone is noted before the damage, since the damage can kill and the kill is judged by its
  // zone. The default damage of 100 is an animal's whole health, so one shot is enough.
  animal->deadByAnimalCollider = part.Get<EnemyCollider>();
  Hub().NazdeekWalaAnimalFararKraDo(part.Position());
  Hub().AlertNearbyAnimals();
  part.SendUpward("Damage", damage);
}

bool HuntTest::Plays(Ref<GenericAnimal> animal, std::string_view clip) {
  return animal->Object().Get<Animation>()->IsPlaying(clip);
}

}  // namespace Korvel
