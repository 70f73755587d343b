/*
 * Builds the two short scenes that can close a hunt and hands their objects to one HunterScene.
 * The trophy scene holds a cheering hunter and, for each species that may fall last, a group with
 * its own model and camera; group and caption carry the same animal name, by which they are
 * matched to the kill. The missed shot is built only if some herd flees, and plays that herd's
 * species running off along a path worked out beforehand.
 */
#include <set>

#include "content/levels/HunterFigure.h"
#include "content/levels/Quarry.h"
#include "content/levels/Stage.h"
#include "content/ui/Widgets.h"
#include "game/KorvelGameplayKit/Scripts/CheckAnimalName.h"
#include "game/KorvelGameplayKit/Scripts/HunterScene.h"
#include "platform/animation/Animation.h"

namespace content {
namespace {

using Korvel::AnimalName;
using Korvel::HunterScene;

constexpr float kTrophySeconds = 5;
// Sets the length of the runner's path and of the camera's sweep alike, so both finish together.
constexpr float kGetawaySeconds = 4.5f;

struct Trophy {
  AnimalName name;
  const AnimalTraits& traits;
  Template model;
};

/// Every species that may be the level's last kill.
std::vector<Trophy> TrophiesOf(const LevelPlan& plan) {
  // Sets, because two herds may share a species: a second entry would add another model, camera
  // and caption under the same name.
  std::set<AnimalName> beasts;
  std::set<Bird> birds;
  for (const Herd& herd : plan.herds) beasts.insert(herd.species);
  for (const Flock& flock : plan.flocks) birds.insert(flock.species);
  if (plan.kind == HuntKind::Endless) {
    for (const AnimalName beast : SpeciesOf(plan.habitat)) beasts.insert(beast);
    for (const Bird bird : BirdsOf(plan.habitat)) birds.insert(bird);
  }
  std::vector<Trophy> trophies;
  for (const AnimalName beast : beasts)
    trophies.push_back({beast, TraitsOf(beast), AnimalModel(beast, Stance::Lying)});
  for (const Bird bird : birds)
    trophies.push_back({TrophyNameOf(bird), TraitsOf(bird), BirdModel(bird, Stance::Lying)});
  return trophies;
}

/// Shaded at the top, so that a caption reads against snow too.
SceneObject& AddCaptionCanvas(SceneObject& parent) {
  SceneObject& canvas = AddCanvas(parent, "Captions", kLevelCanvasOrder).Object();
  AddScreen(canvas, "Shade", Backdrop::Shade);
  return canvas;
}

SceneObject& AddCaption(SceneObject& parent, std::string text) {
  return Outlined(AddLabel(parent, std::move(text), {kTop, {0, -36}, {900, 84}}, theme::kDisplay)).Object();
}

void AddTrophy(HunterScene& scene, const Stage& stage, const LevelPlan& plan, int weapon) {
  SceneObject& piece = stage.AddSetPiece(scene.Object(), "Trophy");
  SceneObject& canvas = AddCaptionCanvas(scene.Object());
  scene.levelCompleteObject = piece;
  scene.hunterCanvas = canvas;
  PressedByEscape(AddButton(canvas, "Skip", {kBottomRight, {-theme::kMargin, theme::kMargin}, {200, 64}},
                            ButtonStyle::Glass, Calls(scene, &HunterScene::SkipScene), Icon::Next));

  stage.Put(AddHunter(piece, HunterPose::Cheering, weapon), {-0.9f, 0.3f}, 168);
  for (const Trophy& trophy : TrophiesOf(plan)) {
    // Each species has its own camera, since a moose needs more room than a duck.
    SceneObject& group = piece.AddChild(std::string(trophy.traits.displayName));
    // A longer animal lies farther to the right, clear of the hunter, and the focus follows it. At
    // length 2 it lies at 0.77 with the focus at 0.15 and the camera 6.4 away; beyond a length of
    // about 3.56 the camera backs off, to 7.2 at length 4.
    const float length = trophy.traits.length;
    stage.Put(Instantiate(trophy.model, &group), {0.36f * length + 0.05f, 0.1f}, 122);

    stage.AddCamera(group, {.focus = {0.3f * length - 0.45f, 1.25f, 0},
                            .distance = std::max(6.4f, 1.8f * length),
                            .pitch = 8,
                            .fromYaw = 16,
                            .toYaw = -14,
                            .seconds = kTrophySeconds + 1});
    // The caption takes its text from the group's name, so renaming the group changes what the
    // player reads.
    for (SceneObject* shown : {&group, &AddCaption(canvas, group.Name())}) {
      auto& mark = shown->Add<Korvel::CheckAnimalName>();
      mark.animalName = trophy.name;
      scene.allAmimalsInCutscene.push_back(mark);
    }
  }
}

void AddMissedShot(HunterScene& scene, const Stage& stage, AnimalName runner, int weapon) {
  SceneObject& piece = stage.AddSetPiece(scene.Object(), "Missed shot");
  scene.missedShotObject = piece;
  stage.Put(AddHunter(piece, HunterPose::Dismayed, weapon), {-2.1f, -3.6f}, 35);

  // It bounds along the shore at the pace that its gait was made for.
  constexpr float kHeading = 66;
  constexpr int kSteps = 12;
  // At a run speed of 10, the path is 45 units long and leads from (-2, 3) to about (39, 21).
  const Vec3 way = AngleAxis(kHeading, kUp) * kForward * TraitsOf(runner).runSpeed * kGetawaySeconds;
  const Vec2 start{-2, 3};
  SceneObject& animal = piece.AddChild("Runner");
  Instantiate(AnimalModel(runner, Stance::Running), &animal);
  // Comes after the model is attached, so that the layer reaches it too. The lean is that of the
  // starting point and stays so, as the track below moves only the position.
  stage.Put(animal, start, kHeading);
  AnimationTrack getaway;
  // Thirteen keys, the last exactly at the clip's end, each set on the ground so that the path
  // follows the rise and fall of the land.
  for (int i = 0; i <= kSteps; ++i) {
    const float share = static_cast<float>(i) / kSteps;
    getaway.position.push_back({share * kGetawaySeconds, stage.Ground(start + Vec2(way.x, way.z) * share)});
  }
  auto& run = animal.Add<Animation>();
  run.playAutomatically = true;
  run.defaultClip = std::make_shared<AnimationClip>(
      AnimationClip{.name = "getaway", .length = kGetawaySeconds, .tracks = {getaway}});

  // The focus lies 1.2 to the right of the hunter, which keeps him to the left in the picture.
  const Vec3 shoulder = stage.Ground({-0.9f, -3.6f}) + kUp * 1.4f;
  stage.AddCamera(piece, {.focus = shoulder,
                          .distance = 5.8f,
                          .pitch = 3,
                          .fromYaw = -2,
                          .toYaw = 42,
                          .seconds = kGetawaySeconds});
  AddCaption(AddCaptionCanvas(piece), "It got away!");
}

}  // namespace

void AddHunterScene(const Stage& stage, const LevelPlan& plan, int weapon) {
  auto& scene = SceneObject::Create("Hunter scene").Add<HunterScene>();
  scene.canPlayerHunterScene = true;
  scene.timeToDisableLevelCompleteScene = kTrophySeconds;
  scene.levelCompleteCutscenePoint = stage.AddSetPiece(scene.Object(), "Cutscene point");
  AddTrophy(scene, stage, plan, weapon);
  // The first fleeing herd supplies the runner, whatever others flee.
  const auto runners = std::ranges::find(plan.herds, Role::Flees, &Herd::role);
  if (runners != plan.herds.end()) AddMissedShot(scene, stage, runners->species, weapon);
}

}  // namespace content
