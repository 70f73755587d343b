// An armature's bones are posed by name like objects, and what rides on a bone goes with it, seen or not.
#include "platform/animation/Armature.h"

#include "platform/animation/Animation.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/Renderer.h"
#include "tests/support/EngineTest.h"

namespace {

constexpr Vec3 kHip{0, 1, 0}, kKnee{0, -0.5f, 0.1f};

/// Bends "knee" from straight to a right angle in one second, and holds "hip" at `lift`.
std::shared_ptr<const AnimationClip> Kneel(Vec3 lift) {
  const AnimationTrack knee{"knee", {}, {{0, kNoRotation}, {1, AngleAxis(90, kRight)}}};
  const AnimationTrack hip{"hip", {{0, kHip + lift}}};
  return std::make_shared<AnimationClip>(AnimationClip{"kneel", 1, true, {knee, hip}});
}

std::shared_ptr<const Mesh> Shin() {
  auto mesh = std::make_shared<Mesh>();
  mesh->AddTriangle({-0.1f, 0.5f, 0}, {0, 0, 0}, {0.1f, 0.5f, 0}, kWhite);
  mesh->restPoses = {Pose{kHip}, Pose{kHip + kKnee}};
  return mesh;
}

bool Same(const Pose& a, const Pose& b) {
  return a.position == b.position && a.rotation == b.rotation && a.scale == b.scale;
}

class ArmatureTest : public EngineTest {
 protected:
  /// A leg that kneels at `place`, with a boot on its knee; the skin is drawn only where a camera looks.
  Armature& Leg(Vec3 place, bool spared) {
    SceneObject& root = SceneObject::Create("leg");
    root.SetPosition(place);
    root.SetRotation(AngleAxis(30, kUp));
    auto& bones = root.Add<Armature>(std::vector<Armature::Bone>{{"hip", -1, {kHip}}, {"knee", 0, {kKnee}}});
    bones.StandIn(1).AddChild("boot", {0, -0.5f, 0});
    auto& skin = root.Add<Renderer>(Shin());
    skin.armature = bones;
    auto& animation = root.Add<Animation>();
    animation.AddClip(Kneel({0, 0.2f, 0}));
    if (spared) animation.shows = {skin};
    animation.Play("kneel");
    return bones;
  }

  Ref<SceneObject> eye;
};

TEST_F(ArmatureTest, ABoneIsPosedByNameAndWhatRidesOnItFollows) {
  SceneObject::Create("eye").Add<Camera>();
  Armature& leg = Leg({0, 0, 10}, false);
  Run(0.5f);

  const Pose knee = leg.LocalPose(1);
  EXPECT_LT(glm::dot(knee.rotation * kUp, kUp), 0.85f) << "the knee is not bent";
  EXPECT_EQ(leg.LocalPose(0).position, kHip + Vec3(0, 0.2f, 0));
  // The stand-in bears the bone's name, but the clip moves the bone, and the stand-in goes with it.
  const SceneObject& standIn = *leg.Object().FindDescendant("knee");
  EXPECT_EQ(standIn.LocalPose().rotation, knee.rotation);
  EXPECT_EQ(standIn.Parent()->Name(), "hip");

  const Pose world = leg.Object().WorldPose() * leg.LocalPose(0) * knee;
  EXPECT_LT(Distance(leg.WorldPose(1).position, world.position), 1e-5f);
  EXPECT_LT(Distance(standIn.Position(), world.position), 1e-5f);
  const Vec3 boot = leg.Object().FindDescendant("boot")->Position();
  EXPECT_LT(Distance(boot, world.Apply({0, -0.5f, 0})), 1e-5f);
}

TEST_F(ArmatureTest, ALegOutOfSightIsNotPosedAndIsCaughtUpBeforeItIsSeen) {
  eye = SceneObject::Create("eye");
  eye->Add<Camera>();
  Armature& spared = Leg({0, 0, 10}, true);
  const Armature& posed = Leg({0, 0, -10}, false);
  const auto expectTheSamePose = [&] {
    for (int bone = 0; bone < 2; ++bone)
      EXPECT_TRUE(Same(spared.LocalPose(bone), posed.LocalPose(bone))) << bone;
    EXPECT_TRUE(Same(spared.Object().FindDescendant("knee")->LocalPose(),
                     posed.Object().FindDescendant("knee")->LocalPose()));
  };
  Run(0.2f);
  expectTheSamePose();

  eye->SetForward(-kForward);
  Frames();
  const Pose left = spared.LocalPose(1);
  const Pose riding = spared.Object().FindDescendant("knee")->LocalPose();
  Run(0.3f);
  EXPECT_TRUE(Same(spared.LocalPose(1), left)) << "it was posed out of sight";
  EXPECT_TRUE(Same(spared.Object().FindDescendant("knee")->LocalPose(), riding));
  EXPECT_FALSE(Same(posed.LocalPose(1), left));

  eye->SetForward(kForward);
  Frames();
  expectTheSamePose();
}

TEST_F(ArmatureTest, ABoneMustHangFromAnEarlierOne) {
  EXPECT_THROW(Armature({{"knee", 1, {}}, {"hip", -1, {}}}), std::invalid_argument);
  SceneObject& root = SceneObject::Create("leg");
  auto& bones = root.Add<Armature>(std::vector<Armature::Bone>{{"hip", -1, {kHip}}});
  EXPECT_EQ(bones.Find("hip"), 0);
  EXPECT_EQ(bones.Find("knee"), -1);
  EXPECT_THROW(bones.StandIn(1), std::out_of_range);
  // One stand-in a bone, however often it is asked for.
  EXPECT_EQ(&bones.StandIn(0), &bones.StandIn(0));
  EXPECT_EQ(root.ChildCount(), 1);
}

}  // namespace
