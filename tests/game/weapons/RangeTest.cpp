/*
 * Clears the game's first level down to an empty range and gives shooting tests their steps on it.
 * Enter comes first: it launches the game if none is running, loads level 0, swaps the land and
 * animals for flat ground and waits for the weapon. The other helpers work on that state through
 * the shared hub, adding targets, firing and letting frames pass.
 */
#include "tests/game/weapons/RangeTest.h"

#include "content/animals/Animals.h"
#include "game/KorvelGameplayKit/Utils/WaypointHolder.h"
#include "platform/physics/Collider.h"

using namespace Korvel;

void RangeTest::Enter(int weapon) {
  if (!GameplayManager::Instance()) Launch();
  Hub().weaponIndex = weapon;
  Hub().LoadLevel(0);
  Frames();
  StartFromIntro();

  Scenes::FindByName("Land")->Destroy();
  for (const auto& animal : Hub().spawnedEnemies) animal->Destroy();
  Build("Range", [](SceneObject& ground) {
    ground.SetLayer(content::kGroundLayer);
    // The field is 1000 wide, so starting at -500 puts the origin in its middle.
    ground.SetPosition({-500, 0, -500});
    ground.Add<Collider>(
        HeightFieldShape{std::make_shared<HeightField>(HeightField{2, 2, 1000, {0, 0, 0, 0}})});
  });
  Frames();
  Hub().instancedPlayer->SetPosition(kZero);
  Player().Object().SetLocalPosition(kZero);
  Hub().currentLevelBirdsToKill = 1000;
  Run(1.2f);
  WaitUntilReady();
}

void RangeTest::LeaveOneKill() {
  // Call this after Enter, which sets the count to 1000.
  Hub().currentLevelBirdsToKill = 1;
  Hub().CanSlowMotion = true;
}

GenericAnimal& RangeTest::AddDeer(float distance, AnimalState state) {
  WaypointHolder& path = SceneObject::Create("Path").Add<WaypointHolder>();
  // Both points lie at the same depth, so a deer that moves along them crosses the line of sight
  // and keeps its distance.
  for (const float x : {0.0f, 18.0f})
    path.waypoints.push_back(path.Object().AddChild("Point", {x, 0, distance}));

  SceneObject& object =
      Instantiate(content::AnimalTemplate(AnimalName::AXIS_DEER), {0, 0, distance}, AngleAxis(90, kUp));
  GenericAnimal& deer = *object.Get<GenericAnimal>();
  deer.myState = state;
  deer.simpleRunEnabled = state == AnimalState::RUN;
  deer.Init(path);
  Hub().AddAnimalToSpawnedList(object);
  Run(0.5f);
  return deer;
}

SceneObject& RangeTest::AddObstacle(Vec3 center, Vec3 size, Layer layer) {
  return Build("Obstacle", [&](SceneObject& object) {
    object.SetLayer(layer);
    object.SetPosition(center);
    object.Add<Collider>(BoxShape{size});
  });
}

float RangeTest::HealthOf(const GenericAnimal& animal) {
  return animal.Object().Get<AnimalDamageManager>()->CurrentHealth;
}

// Gives the world position of the first collider with this zone; an animal without one throws, so
// a test can't aim at a made-up point.
Vec3 RangeTest::MiddleOf(const GenericAnimal& animal, Zone zone) {
  for (const auto& marker : animal.Object().GetAllInChildren<EnemyCollider>()) {
    const SceneObject& object = marker->Object();
    if (marker->colliderType == zone)
      return Place(object.Get<Collider>()->GetShape(), object.WorldPose()).position;
  }
  throw std::logic_error("the animal has no such zone");
}

void RangeTest::ShootAt(Vec3 point) {
  Player().mycamera->LookAt(point);
  Gun().fire();
  // The look control sets the pitch and roll again, but keeps the yaw that it finds.
  Player().mycamera->SetLocalEuler({Player().mycamera->LocalEuler().x, 0, 0});
}

void RangeTest::Tap(Key key) {
  Hands::Stroke(key);
  Frames(Hands::kGestureFrames);
}

void RangeTest::PauseAndResume() {
  Screens().UpdateUI(UIState::PAUSED);
  ASSERT_FALSE(Hub().instancedPlayer->IsActive());
  Run(4);
  Press("Resume");
  WaitUntil("the hunt", [] { return Screens().uiState == UIState::IN_GAME && !Application::IsPaused(); });
}

void RangeTest::WaitUntilReady() {
  // An empty clip starts its reload a frame after the shot's clip has ended.
  int readyFrames = 0;
  // A busy frame sets the count back to 0, so four ready frames in a row are needed: ready, ready,
  // busy, ready counts as 1.
  ASSERT_TRUE(RunUntil([&] { return (readyFrames = Gun().IsBusy() ? 0 : readyFrames + 1) > 3; }, 10));
}
