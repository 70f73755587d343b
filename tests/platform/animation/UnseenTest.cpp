// A player that only poses what a camera can see must still leave every object as it would have been.
#include "platform/animation/Animation.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/Renderer.h"
#include "tests/support/EngineTest.h"

namespace {

/// Slides "arm" along X, and turns it about Y, from `from` to `to` in one second.
std::shared_ptr<const AnimationClip> Sway(std::string name, float from, float to, bool looping) {
  const AnimationTrack arm{"arm",
                           {{0, {from, 0, 0}}, {1, {to, 0, 0}}},
                           {{0, AngleAxis(from * 10, kUp)}, {1, AngleAxis(to * 10, kUp)}}};
  return std::make_shared<AnimationClip>(AnimationClip{std::move(name), 1, looping, {arm}});
}

std::shared_ptr<const Mesh> Patch() {
  auto mesh = std::make_shared<Mesh>();
  mesh->AddTriangle({-1, 0, 0}, {0, 1, 0}, {1, 0, 0}, kWhite);
  return mesh;
}

class UnseenTest : public EngineTest {
 protected:
  /// A rig with a mesh on its arm, standing at `place`.
  Animation& Rig(Vec3 place, bool spared) {
    SceneObject& root = SceneObject::Create("rig");
    root.SetPosition(place);
    SceneObject& arm = root.AddChild("arm");
    auto& animation = root.Add<Animation>();
    for (const auto& clip :
         {Sway("round", 0, 2, true), Sway("across", 3, -3, true), Sway("once", 1, 4, false)})
      animation.AddClip(clip);
    if (spared) animation.shows = {arm.Add<Renderer>(Patch())};
    arms.push_back(arm);
    return animation;
  }

  /// Both rigs do the same.
  void Both(const std::function<void(Animation&)>& act) {
    act(*spared);
    act(*posed);
  }

  void Look(Vec3 direction) { eye->SetForward(direction); }

  void ExpectTheSamePose() const {
    EXPECT_EQ(arms[0]->LocalPose().position, arms[1]->LocalPose().position);
    EXPECT_EQ(arms[0]->LocalPose().rotation, arms[1]->LocalPose().rotation);
  }

  void SetUpRigs(float distance = 10) {
    eye = SceneObject::Create("eye");
    eye->Add<Camera>();
    // The one that is always posed stands behind the camera.
    spared = Rig({0, 0, distance}, true);
    posed = Rig({0, 0, -10}, false);
  }

  /// How many of `count` frames pose the spared rig; each pose it takes is the one it would have had.
  int PosedFrames(int count) {
    int posedFrames = 0;
    for (int frame = 0; frame < count; ++frame) {
      const Vec3 before = arms[0]->LocalPosition();
      Frames();
      if (arms[0]->LocalPosition() == before) continue;
      ++posedFrames;
      ExpectTheSamePose();
    }
    return posedFrames;
  }

  Ref<SceneObject> eye;
  Ref<Animation> spared, posed;
  std::vector<Ref<SceneObject>> arms;
};

TEST_F(UnseenTest, ARigOutOfSightIsNotPosedAndComesBackAsItWouldHaveBeen) {
  SetUpRigs();
  Both([](Animation& rig) { rig.Play("round"); });
  Run(0.3f);
  ExpectTheSamePose();

  Look(-kForward);
  Frames();
  const Pose left = arms[0]->LocalPose();
  Run(0.4f);
  EXPECT_EQ(arms[0]->LocalPose().position, left.position) << "it was posed unseen";
  EXPECT_NE(arms[1]->LocalPose().position, left.position);

  // A fade, a clip that ends and a stop, all out of sight.
  Both([](Animation& rig) { rig.CrossFade("across", 0.25f); });
  Run(0.6f);
  Both([](Animation& rig) { rig.Play("once"); });
  Run(0.3f);
  Both([](Animation& rig) { rig.CrossFade("round", 0.2f); });
  Run(0.1f);
  Both([](Animation& rig) { rig.Stop(); });
  Run(0.2f);
  Look(kForward);
  Frames();
  ExpectTheSamePose();

  Both([](Animation& rig) { rig.Play("once"); });
  Look(-kForward);
  Run(1.5f);
  EXPECT_FALSE(spared->IsPlaying()) << "an unseen clip ends on time";
  Look(kForward);
  Frames();
  ExpectTheSamePose();
  EXPECT_EQ(arms[0]->LocalPosition().x, 4);
}

TEST_F(UnseenTest, ARigThatLooksSmallIsPosedLessOftenButAsItWouldHaveBeen) {
  // The patch is about 2.2 m across, in a picture 60 degrees high.
  const struct {
    float distance;
    float fieldOfView;
    int posedFrames;
  } cases[] = {{10, 60, 8}, {45, 60, 8}, {60, 60, 4}, {120, 60, 4}, {150, 60, 2}, {150, 6, 8}};
  for (const auto& each : cases) {
    SCOPED_TRACE(testing::Message() << each.distance << " m away, " << each.fieldOfView << " degrees");
    SetUpRigs(each.distance);
    eye->Get<Camera>()->fieldOfView = each.fieldOfView;
    Both([](Animation& rig) { rig.Play("round"); });
    Frames(3);
    EXPECT_EQ(PosedFrames(8), each.posedFrames);

    // Out of sight and back, it is posed in the first frame that it can be seen.
    Look(-kForward);
    Frames(5);
    Look(kForward);
    Frames();
    ExpectTheSamePose();
    eye->Destroy();
    spared->Object().Destroy();
    posed->Object().Destroy();
    arms.clear();
    Frames();
  }
}

TEST_F(UnseenTest, ASampleOrAStopShowsThePoseItWouldHaveHad) {
  SetUpRigs();
  Look(-kForward);
  Both([](Animation& rig) { rig.Play("round"); });
  Run(0.7f);
  Both([](Animation& rig) { rig.Stop(); });
  ExpectTheSamePose();
  Both([](Animation& rig) { rig.Play("across"); });
  Run(0.5f);
  // Sampling a clip that leaves the arm's turn alone keeps the turn that the playing clip gave it.
  const AnimationTrack slide{"arm", {{0, {7, 0, 0}}}};
  Both([&](Animation& rig) {
    rig.AddClip(std::make_shared<AnimationClip>(AnimationClip{"slide", 1, false, {slide}}));
  });
  Both([](Animation& rig) { rig.Sample("slide", 0); });
  ExpectTheSamePose();
}

}  // namespace
