// An animal that no camera sees is not posed; nothing that a hunter can see or hit may tell.
#include "content/Layers.h"
#include "content/animals/Animals.h"
#include "content/animals/Creature.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/AnimalAnimationManager.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/EnemyCollider.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/GenericAnimal.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Armature.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/CameraReach.h"
#include "platform/rendering/Renderer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Skin.h"

namespace content {
namespace {

using namespace Korvel;

/// Far enough ahead of the camera for a whole deer to be in view.
constexpr float kAhead = 8;

// The parts of one released deer that the tests drive and compare. It is copied freely, as the
// copies refer to the same animal.
struct Deer {
  Ref<SceneObject> root;
  Ref<AnimalAnimationManager> looks;
  Ref<Animation> animation;

  const Armature& Bones() const { return *looks->animalRenderer->armature; }
  // Goes through the animal's own manager, which fades into the clip; calling Play on the
  // animation itself starts it at once.
  void Play(const AnimalAnimationManager::Clip& clip) const { looks->PlayAnimation(clip); }
  GenericAnimal& Animal() const { return *root->Get<GenericAnimal>(); }
};

class UnseenAnimalsTest : public EngineTest {
 protected:
  /// A deer that only plays what it is told.
  Deer Release(Vec3 place) {
    SceneObject& root = Instantiate(AnimalTemplate(AnimalName::AXIS_DEER), place);
    // Switched off so that it does not choose clips of its own. The tests still use the component
    // for its zones and footsteps.
    root.Get<GenericAnimal>()->SetEnabled(false);
    return {root, root.Get<AnimalAnimationManager>(), root.Get<Animation>()};
  }

  // Has to run before Look, which turns this object. The eye only turns and never moves, so a deer
  // ahead and one behind swap in and out of view.
  void SetUpEye() { eye = SceneObject::Create("Eye").Add<Camera>().Object(); }
  void Look(Vec3 direction) { eye->SetForward(direction); }

  Ref<SceneObject> eye;
};

/// Where the brain and the lungs are drawn.
std::pair<Vec3, Vec3> DrawnOrgans(const Renderer& organs) {
  // Each vertex is taken out of its bone's rest pose and put into the bone's present pose, which
  // gives its place in the picture independently of the zones. The w of each sum counts its points
  // for the mean.
  Vec4 brain(0), lungs(0);
  for (const Vertex& vertex : organs.mesh->vertices) {
    const int bone = vertex.bones[0];
    const Vec3 point =
        BoneInWorld(organs, bone).value().Apply(organs.mesh->restPoses.at(bone).Unapply(vertex.position));
    (organs.armature->NameOf(bone) == "Head_M" ? brain : lungs) += Vec4(point, 1);
  }
  return {brain / brain.w, lungs / lungs.w};
}

// Shoots from one side only, starting 20 units before the point and ending 20 beyond it; null on a
// miss.
Ref<EnemyCollider> ZoneAt(Vec3 point) {
  const auto hit = Physics::Raycast(point + kRight * 20.0f, -kRight, 40, kShootable);
  return hit ? hit->collider->Object().Get<EnemyCollider>() : nullptr;
}

TEST_F(UnseenAnimalsTest, ADeerThatIsOutOfSightAndBackStandsAsItWouldHaveAndFallsOnTime) {
  SetUpEye();
  // The two stand on opposite sides of the eye, so turning it away from one shows it the other.
  const Deer unseen = Release(kForward * kAhead), watched = Release(-kForward * kAhead);
  // With nothing listed to be seen by, this deer is posed wherever the eye looks. It is the
  // measure for the other one, even now while it stands behind the eye.
  watched.animation->shows.clear();
  Frames();
  // Both keep the same step.
  for (const Deer& deer : {unseen, watched}) {
    // All three phases are set now, so that the later changes to walk and run also begin in step.
    for (const char* clip : {"idle", "walk", "run"}) deer.animation->SetPhase(clip, 0.3f);
  }
  // Poses are compared relative to the parent bone, so the distance between the deer does not
  // matter, and exactly, so that a pose that is merely close fails.
  const auto expectTheSamePose = [&](const char* moment) {
    for (int i = 0; i < unseen.Bones().BoneCount(); ++i) {
      EXPECT_EQ(unseen.Bones().LocalPose(i).position, watched.Bones().LocalPose(i).position) << moment;
      EXPECT_EQ(unseen.Bones().LocalPose(i).rotation, watched.Bones().LocalPose(i).rotation)
          << moment << " " << unseen.Bones().NameOf(i);
    }
  };
  Run(0.3f);
  expectTheSamePose("in sight");

  Look(-kForward);
  for (const Deer& deer : {unseen, watched}) deer.Play(deer.looks->walkClip);
  Run(1.2f);
  for (const Deer& deer : {unseen, watched}) deer.Play(deer.looks->runClip);
  // Its footsteps fall as the other's do.
  std::vector<std::vector<std::string>> steps(2);
  for (int frame = 0; frame < 30; ++frame) {
    for (size_t i = 0; i < 2; ++i) {
      const Deer& deer = i == 0 ? unseen : watched;
      const auto source = deer.root->Get<AudioSource>();
      // Both deer start a step in frames 0, 10 and 20. Every frame notes the sound that is
      // playing, or an empty name for silence, so a difference in timing shows as well as a
      // different sound.
      if (frame % 10 == 0) deer.Animal().StartSequence(deer.Animal().PlayFootStepSound());
      steps[i].push_back(source->IsPlaying() ? source->clip->Name() : "");
    }
    Frames();
  }
  EXPECT_EQ(steps[0], steps[1]);
  // Two silent deer would also agree, so at least 5 of the 30 frames must have a sound.
  EXPECT_GE(std::ranges::count_if(steps[0], [](const std::string& step) { return !step.empty(); }), 5);
  // Once the fade is over, the unseen deer stands still.
  Run(0.2f);
  // Read only after the fade, during which the bones may still move.
  const Quat neck = unseen.Bones().LocalPose(animals::kNeckBone).rotation;
  Run(0.3f);
  EXPECT_EQ(unseen.Bones().LocalPose(animals::kNeckBone).rotation, neck) << "it was posed out of sight";
  // The watched neck must have moved, or the unseen one standing still would prove nothing.
  EXPECT_NE(watched.Bones().LocalPose(animals::kNeckBone).rotation, neck);
  // Its zones are where they would be, also just after a clip that starts without a fade.
  for (const Deer& deer : {unseen, watched}) deer.animation->Play("idle");
  Frames();
  const auto& zones = unseen.root->Get<GenericAnimal>()->colliders;
  const auto& watchedZones = watched.root->Get<GenericAnimal>()->colliders;
  // The eye is still turned away here: the zones must follow the new clip although the bones are
  // not posed.
  for (size_t i = 0; i < zones.size(); ++i) {
    EXPECT_EQ(zones[i]->Parent()->LocalPose().position, watchedZones[i]->Parent()->LocalPose().position);
    EXPECT_EQ(zones[i]->Parent()->LocalPose().rotation, watchedZones[i]->Parent()->LocalPose().rotation);
  }
  Look(kForward);
  // One frame in view has to be enough to catch up with the pose.
  Frames();
  expectTheSamePose("back in sight");

  Look(-kForward);
  for (const Deer& deer : {unseen, watched}) deer.Play(deer.looks->idleDeathClip);
  int frames = 0;
  // Both must stop in the same frame. If the watched deer ends after 50 frames, an unseen one that
  // ended after 49 fails inside the loop, and one still playing fails after it. The limit ends the
  // loop if the clip never does.
  while (watched.animation->IsPlaying() && frames < 1000) {
    EXPECT_TRUE(unseen.animation->IsPlaying()) << "fell early, at frame " << frames;
    Frames();
    ++frames;
  }
  EXPECT_FALSE(unseen.animation->IsPlaying()) << "fell late";
  Look(kForward);
  Frames();
  expectTheSamePose("lying");
}

TEST_F(UnseenAnimalsTest, AShotAtADeerThatHasJustComeIntoSightStrikesTheZoneThatIsDrawn) {
  SetUpEye();
  const Deer deer = Release(kForward * kAhead);
  deer.root->Get<GenericAnimal>()->ShowOnlyOrgansColliders(true);
  Frames();
  // By a fade, and at once.
  for (const auto& clip : {deer.looks->runClip, deer.looks->idleClip, deer.looks->runClip}) {
    Look(-kForward);
    if (clip == deer.looks->idleClip) {
      deer.animation->Play(clip->name);
    } else {
      deer.Play(clip);
    }
    Run(0.7f);
    Look(kForward);
    // A single frame lies between the return and the shot, so zones that lag behind the picture by
    // longer are caught.
    Frames();
    const auto [brain, lungs] = DrawnOrgans(*deer.looks->organsRendrer);
    const auto head = ZoneAt(brain), chest = ZoneAt(lungs);
    EXPECT_TRUE(head && head->colliderType == AnimalColliderType::HEADSHOT) << clip->name;
    EXPECT_TRUE(chest && chest->IsLungs()) << clip->name;
  }
}

}  // namespace
}  // namespace content
