// From a level's scene loading to the start of play.
#include "game/KorvelGameplayKit/Utils/MovementScript.h"
#include "game/KorvelGameplayKit/Utils/TreesBB.h"
#include "platform/audio/AudioMixer.h"
#include "platform/physics/CharacterController.h"
#include "platform/rendering/VideoPlayer.h"
#include "platform/ui/Text.h"
#include "tests/game/hunt/HuntTest.h"

namespace Korvel {
namespace {

using SetupTest = HuntTest;

TEST_F(SetupTest, TheIntroHoldsEverythingUntilTheStartButton) {
  Level& goals = Goals(2);
  goals.headshotlevel = goals.lungsshotLevel = goals.aiAdjustable = true;
  goals.headshotCount = 1;
  goals.lungshotCount = 2;
  Load(2, [this] {
    // The first animal is extra, so four are spawned but the text asks for three.
    for (int i = 0; i < 4; ++i) AddAnimal({OnGround(5.0f * i, 30)}).extraAnimalORBird = i == 0;
    // This start is used rather than the one BuildLevel puts at the origin.
    AddSet({OnGround(3, 4)}).playerInitWpHolder = true;
    SceneObject::Create("AnimalLight");
  });
  Run(2);
  EXPECT_EQ(
      Intro().levelInfoText->text,
      "**LEVEL REQUIREMENTS** \nHunt 3 Animals/Birds\nRequired Head Shots: 1\t\tRequired Lung Shots: 2\n"
      "Be carefull, some animals can attack!");
  EXPECT_EQ(Hub().spawnedEnemies.size(), 4u);
  // Two seconds of running have taken nothing off the clock, which holds the limit of 60 plus 2.
  // After the start button the same two seconds bring it to 60.
  EXPECT_EQ(Hub().levelPlayTime, kTimeLimit + 2);
  EXPECT_EQ(Hub().instancedPlayer->Position(), OnGround(3, 4));
  EXPECT_EQ(Hub().IsScopeWeaponSelected(), (GameplayManager::Scope{.scoped = true, .overlay = true}));
  EXPECT_EQ(Intro().gameplayAudioMixer->Decibels("GameplayNormalVolume"), -7);
  EXPECT_FALSE(Scenes::FindByName("AnimalLight"));
  EXPECT_FALSE(Hub().instancedPlayer->IsActive());
  EXPECT_FALSE(animals[1]->Object().IsActive());

  Intro().CloseAndStartLevel();
  Run(2);
  EXPECT_EQ(Screens().uiState, UIState::IN_GAME);
  EXPECT_NEAR(Hub().levelPlayTime, kTimeLimit, 0.05f);
  EXPECT_EQ(Hub().GetPlayerHealth(), 1000);
  EXPECT_EQ(Screens().lungshotCounterText->text, "2");
  EXPECT_TRUE(Hub().instancedPlayer->IsActive());
  EXPECT_TRUE(Plays(animals[1], "idle"));
}

TEST_F(SetupTest, ASkippedVideoRunningOutNeitherLosesTheRigNorInterruptsPlay) {
  for (const bool startsAtOnce : {false, true}) {
    Load(0, [this] {
      AddAnimal({OnGround(0, 30)});
      auto& video = SceneObject::Create("Video").Add<VideoPlayer>();
      video.clip = std::make_shared<VideoClip>(VideoClip{.length = 1});
      Intro().startingCutscene = video;
    });
    Intro().ShowCutscene1();
    Intro().SkipAndLoadLevel();
    // The video lasts 1 second: waiting 2 lets it run out behind the level info, while starting at
    // once lets it run out during play. Neither may bring the info back or take the rig away.
    if (!startsAtOnce) Run(2);
    Intro().CloseAndStartLevel();
    Run(2);
    EXPECT_TRUE(Hub().instancedPlayer->IsActive());
    EXPECT_FALSE(Intro().levelInfoCanvas->IsActive());
    EXPECT_FALSE(Intro().startingCutscene->Object().IsActive());
  }
}

TEST_F(SetupTest, TheWorldIsHiddenBehindTheTimeUpOfferAndShownAgainWithExtraTime) {
  Ref<SceneObject> world;
  Play(0, [&] {
    AddAnimal({OnGround(0, 30)});
    world = SceneObject::Create("World");
    world->SetTag("WorldObjectToHide");
  });
  // Not yet after 62 seconds, but before 63.5: the clock starts at 62 and the screen follows
  // shortly after it is empty.
  EXPECT_FALSE(Shows(UIState::TIMEUP_FAILED, kTimeLimit + 2));
  ASSERT_TRUE(Shows(UIState::TIMEUP_FAILED, 1.5f));
  EXPECT_FALSE(world->IsActive());
  Hub().RewardExtraTime();
  EXPECT_TRUE(world->IsActive());
}

TEST_F(SetupTest, AWaypointSetHasOneCursorThatWalksToAndFro) {
  const auto walk = [](WaypointHolder& set, int steps) {
    std::vector<float> visited;
    for (int i = 0; i < steps; ++i) visited.push_back(set.GetNextWaypoint()->Position().x);
    return visited;
  };
  WaypointHolder& three = AddSet({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  EXPECT_EQ(walk(three, 7), (std::vector<float>{0, 1, 2, 1, 0, 1, 2}));
  // Asking for the index after the last one gives 0 and moves the shared cursor as well: without
  // this call the walk below would go on with 1 and 0.
  EXPECT_EQ(three.GetNextWaypointIndex(2), 0);
  EXPECT_EQ(walk(three, 2), (std::vector<float>{0, 1}));

  WaypointHolder& one = AddSet({{5, 0, 0}});
  // With a single point there is nowhere to turn, so the walk repeats it instead of leaving the
  // list.
  EXPECT_EQ(walk(one, 3), (std::vector<float>{5, 5, 5}));
  EXPECT_EQ(one.GetRandomWaypointPosition(), std::pair(Vec3(5, 0, 0), 0));
}

TEST_F(SetupTest, ARandomSetSuitsTheLevelAndIsNeverThePlayers) {
  Ref<WaypointHolder> idle;
  Load(0, [&] {
    idle = AddSet({kZero});
    idle->idleWpHolder = true;
    AddSet({kZero}).levelRange = {1, 4};
  });
  // Three sets exist: the player's, the idle one and one for levels from 1 on, which shuts out
  // level 0. Ten draws, half with each argument, must all find the idle one.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Hub().GetRandomWaypointHolder(i % 2 == 0), idle);
}

TEST_F(SetupTest, SetPieceObjectsWanderAndFaceTheCamera) {
  SceneObject& lonely = Build("Tree", [](SceneObject& root) { root.Add<TreesBB>(); });
  // No level is loaded yet, so there is no camera; that is logged once and the call returns.
  lonely.Get<TreesBB>()->RotateTrees();
  EXPECT_EQ(Logged("Main Camera not found."), 1);

  PlayWithHerd(0, 1);
  SceneObject& tree = Build("Tree", [](SceneObject& root) { root.Add<TreesBB>(); });
  tree.SetPosition({-40, 9, 0});
  tree.Get<TreesBB>()->RotateTrees();
  // The tree stands at height 9, yet it faces level along x: it turns about the upright axis and
  // does not tilt toward the camera.
  EXPECT_LT(Distance(tree.Forward(), kRight), 0.02f);

  SceneObject& wanderer = Build("Wanderer", [](SceneObject& root) {
    root.SetPosition({0, 50, 0});
    root.Add<CharacterController>();
    root.Add<MovementScript>();
  });
  Run(5);
  const Vec3 before = wanderer.Position();
  Frames();
  // It covers 3 units a second and keeps its height of 50, although nothing holds it up there.
  EXPECT_NEAR(Distance(before, wanderer.Position()), 3 * frameSeconds, 1e-3f);
  EXPECT_FLOAT_EQ(wanderer.Position().y, 50);
}

TEST(ScopeOf, GoesByTheExactNameOfTheWeapon) {
  using Scope = GameplayManager::Scope;
  EXPECT_EQ(GameplayManager::ScopeOf("AMrifle"), (Scope{.scoped = true, .overlay = true}));
  EXPECT_EQ(GameplayManager::ScopeOf("m64C"), (Scope{.scoped = true, .overlay = false}));
  // A name that merely sounds right gets no scope.
  EXPECT_EQ(GameplayManager::ScopeOf("Sniper"), Scope{});
  EXPECT_EQ(GameplayManager::ScopeOf("shotgun"), Scope{});
}

}  // namespace
}  // namespace Korvel
