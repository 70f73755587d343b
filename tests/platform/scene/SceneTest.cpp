/*
 * Drives scene objects through whole frames and compares what their components report with the
 * exact order expected. A Probe given the fixture's diary writes its events there, such as "root
 * create", and its callbacks let a test change the tree from inside an event. Reading the diary
 * also empties it, so each list holds only what happened since the last reading. Other tests check
 * world positions, or Ref values, which turn false once their object is gone.
 */
#include <gmock/gmock.h>

#include "platform/scene/SceneGraph.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Probe.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Scene : public EngineTest {
 protected:
  // Stop() is called here because probes hold a pointer to the diary, which is already destroyed
  // when the base class's destructor runs.
  ~Scene() override { Stop(); }
  Probe::Diary Read() { return std::exchange(diary, {}); }

  Probe::Diary diary;
};

TEST_F(Scene, ComponentsAreCreatedDepthFirstOnceAllIsBuilt) {
  Ref<SceneObject> hidden;
  Build("root", [&](SceneObject& root) {
    SceneObject& first = root.AddChild("first");
    root.AddChild("second").Add<Probe>(&diary).SetEnabled(false);
    first.AddChild("inner").Add<Probe>(&diary);
    hidden = root.AddChild("hidden");
    hidden->Add<Probe>(&diary);
    // Hidden by an earlier component before its own turn has come.
    root.Add<Probe>(&diary).onCreate = [&] { hidden->SetActive(false); };
    EXPECT_THAT(diary, IsEmpty());
  });
  // The order is root, first, inner, second, though second's probe was added before inner's. A
  // disabled component is created but not enabled, and one on an inactive object is not even
  // created.
  EXPECT_THAT(Read(),
              ElementsAre("root create", "root enable", "inner create", "inner enable", "second create"));
  Frames();
  EXPECT_THAT(Read(), ElementsAre("root first", "inner first", "root frame", "inner frame"));
  hidden->SetActive(true);
  EXPECT_THAT(Read(), ElementsAre("hidden create", "hidden enable"));
}

TEST_F(Scene, AComponentThatRestartsItselfRunsOnceAFrame) {
  Probe& probe = SceneObject::Create("a").Add<Probe>(&diary);
  Frames();
  // The restart happens inside the component's own frame call, so taking it for a newcomer would
  // note "a frame" twice in one frame.
  probe.onFrame = [&] {
    probe.Object().SetActive(false);
    probe.Object().SetActive(true);
  };
  Read();
  Frames(2);
  EXPECT_THAT(Read(), ElementsAre("a frame", "a disable", "a enable", "a frame", "a disable", "a enable"));
}

TEST_F(Scene, DestructionWaitsForTheEndOfTheFrameButPhysicsCallbacksStopAtOnce) {
  const Ref<SceneObject> parent = SceneObject::Create("parent");
  const Ref<Probe> probe = parent->AddChild("child").Add<Probe>(&diary);
  Frames();
  int steps = 0;
  probe->onPhysicsStep = [&] {
    ++steps;
    parent->Destroy();
    probe->Object().Destroy();
  };
  Read();
  // Long enough for several physics steps, so a count of one shows that Destroy() stops the rest.
  frameSeconds = 0.1f;
  Frames();
  EXPECT_EQ(steps, 1);
  EXPECT_THAT(Read(), ElementsAre("child frame", "child disable", "child destroy"));
  EXPECT_FALSE(parent);
  EXPECT_FALSE(probe);
}

TEST_F(Scene, LoadsReplaceAllButKeptRootsAndAnUnknownNameChangesNothing) {
  Scenes::Register("Field", [] { SceneObject::Create("deer").SetTag("Prey"); });
  SceneObject& managers = SceneObject::Create("managers");
  const Ref<SceneObject> kept = managers.AddChild("hub");
  managers.KeepAcrossLoads();
  const Ref<SceneObject> lost = SceneObject::Create("menu");

  Scenes::Load("Field");
  // Load() only asks for the change; the old scene stands until the frame runs.
  EXPECT_TRUE(lost);
  Frames();
  EXPECT_FALSE(lost);
  EXPECT_TRUE(kept);
  const Ref<SceneObject> deer = Scenes::FindByTag("Prey");

  Scenes::Load("Moon");
  Frames(5);
  EXPECT_EQ(Logged("no scene named \"Moon\""), 1);
  EXPECT_EQ(Scenes::ActiveName(), "Field");
  EXPECT_TRUE(deer);

  const auto load = Scenes::LoadAsync("Field");
  bool sawNewScene = false;
  // deer refers to the old scene's animal, so finding one by name while deer is false proves that
  // the swap is over before this call.
  load->completed.Add([&](SceneLoad&) { sawNewScene = !deer && Scenes::FindByName("deer"); });
  Frames();
  EXPECT_THAT(load->progress, testing::AllOf(testing::Gt(0), testing::Lt(1)));
  ASSERT_TRUE(RunUntil([&] { return load->done; }));
  EXPECT_TRUE(sawNewScene);
}

TEST_F(Scene, MessagesAndSearchesSkipInactiveObjects) {
  SceneObject& root = SceneObject::Create("root");
  SceneObject& middle = root.AddChild("middle");
  Probe& top = root.Add<Probe>();
  Probe& bottom = middle.AddChild("leaf").Add<Probe>();
  top.SetEnabled(false);

  // The amounts are powers of two, so a sum tells which messages arrived: 14 is 2 + 4 + 8, and 4
  // is the first broadcast alone. A disabled probe still receives them; one under an inactive
  // parent does not.
  EXPECT_FALSE(middle.Send("Damage", 1));
  EXPECT_TRUE(middle.SendUpward("Damage", 2));
  EXPECT_TRUE(root.Broadcast("Damage", 4));
  middle.SetActive(false);
  root.Broadcast("Damage", 8);
  EXPECT_EQ(top.damage, 14);
  EXPECT_EQ(bottom.damage, 4);
  EXPECT_EQ(Scenes::FindAll<Probe>().size(), 1u);
  EXPECT_EQ(Scenes::FindAll<Probe>(Search::IncludeInactive).size(), 2u);
}

TEST_F(Scene, ChildrenFollowTheirParentAndKeepTheirPlaceWhenTheyLeaveIt) {
  SceneObject& parent = SceneObject::Create("parent");
  SceneObject& child = parent.AddChild("child", {0, 0, 1});
  const uint32_t version = child.PoseVersion();
  parent.SetLocalPose({{10, 0, 0}, FromEuler({0, 90, 0}), Vec3(2)});
  EXPECT_NE(child.PoseVersion(), version);
  // The offset (0, 0, 1) doubles to (0, 0, 2), turns to (2, 0, 0) and moves by 10 along x.
  EXPECT_LT(Distance(child.Position(), {12, 0, 0}), 1e-4f);

  child.SetParent(nullptr);
  parent.SetPosition(kZero);
  EXPECT_LT(Distance(child.Position(), {12, 0, 0}), 1e-4f);
  EXPECT_LT(Distance(child.Forward(), kRight), 1e-4f);
  EXPECT_EQ(child.LocalScale(), Vec3(2));
}

TEST_F(Scene, AMoveReachesWhatWorkedOutItsPlaceHoweverTheTreeChangedSince) {
  SceneObject& root = SceneObject::Create("root");
  SceneObject& other = SceneObject::Create("other", nullptr);
  other.SetPosition({0, 10, 0});
  SceneObject& first = root.AddChild("first", {0, 0, 1});
  SceneObject& second = root.AddChild("second", {0, 0, 2});
  SceneObject& last = root.AddChild("last", {0, 0, 3});
  SceneObject& below = last.AddChild("below", {1, 0, 0});
  // Each step is checked against the tree's own count of fresh children, which only speed depends on.
  const auto expectAt = [](const SceneObject& object, Vec3 place) {
    // Asking for the position makes the object work out its place, so the order of these checks is
    // part of the test.
    EXPECT_LT(Distance(object.Position(), place), 1e-4f) << object.Name();
    EXPECT_EQ(SceneGraph::FindBrokenLink(), std::nullopt);
  };

  // Only the last child has worked out its place.
  expectAt(last, {0, 0, 3});
  root.SetPosition({1, 0, 0});
  expectAt(last, {1, 0, 3});

  // A child that had not worked out its place leaves.
  first.Destroy();
  Frames();
  root.SetPosition({2, 0, 0});
  expectAt(last, {2, 0, 3});

  // One that had, and a grandchild that had, move to another parent and follow only that one.
  expectAt(below, {3, 0, 3});
  // With its local pose kept, last stands at (0, 10, 3), and below one unit along x from there.
  last.SetParent(&other, SceneObject::Keep::LocalPose);
  expectAt(below, {1, 10, 3});
  other.SetPosition({0, 20, 0});
  expectAt(below, {1, 20, 3});
  expectAt(second, {2, 0, 2});
  root.SetPosition({5, 0, 0});
  expectAt(second, {5, 0, 2});
  expectAt(last, {0, 20, 3});

  // A child that had worked out its place is destroyed, and one is set inactive and moved.
  second.Destroy();
  Frames();
  expectAt(root, {5, 0, 0});
  below.SetActive(false);
  last.SetPosition({0, 0, 0});
  expectAt(below, {1, 0, 0});
}

}  // namespace
