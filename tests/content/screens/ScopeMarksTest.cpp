#include <fmt/core.h>

#include "content/screens/PlayScreens.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/AnimalAnimationManager.h"
#include "game/KorvelGameplayKit/Utils/InputControls.h"
#include "game/KorvelGameplayKit/Utils/ScopeHandle.h"
#include "game/weapons/camerarotate.h"
#include "game/weapons/playercontroller.h"
#include "game/weapons/playerrotate.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/Renderer.h"
#include "platform/ui/IndicatorTarget.h"
#include "tests/support/GameTest.h"
#include "tools/common/Hands.h"
#include "tools/common/ScreenTour.h"
#include "tools/common/Spotter.h"

namespace {

/// How far a marker may stand from the top of its animal as drawn, in pixels.
constexpr float kMarkReach = 30;
constexpr int kZoomSteps = 4;
/// At the stag's head, so that its antlers stay on the glass at the narrowest view.
constexpr float kAimHeight = 2.2f;

/// The top of an animal as the camera draws it: the highest of its skin's vertices in their present pose, and
/// of the headgear it wears.
std::optional<Vec3> DrawnTop(const Camera& camera, const SceneObject& animal) {
  const auto looks = animal.Get<Korvel::AnimalAnimationManager>();
  std::optional<Vec3> top;
  const auto consider = [&](Vec3 world) {
    const Vec3 seen = camera.WorldToScreen(world);
    if (seen.z > 0 && (!top || seen.y > top->y)) top = seen;
  };
  const Renderer& skin = *looks->animalRenderer;
  const std::vector<Pose>& rests = skin.mesh->restPoses;
  const auto placed = [&](int bone, Vec3 point) {
    return skin.bones[bone]->WorldPose().Apply(rests[bone].Unapply(point));
  };
  for (const Vertex& vertex : skin.mesh->vertices) {
    consider(Lerp(placed(vertex.bones[0], vertex.position), placed(vertex.bones[1], vertex.position),
                  vertex.blend));
  }
  for (const auto& headgear : looks->randomVisibleObjects) {
    if (!headgear->IsActive()) continue;
    for (const Vertex& vertex : headgear->Get<Renderer>()->mesh->vertices) {
      consider(headgear->WorldPose().Apply(vertex.position));
    }
  }
  return top;
}

class ScopeMarksTest : public GameTest {
 protected:
  static void AimAt(Vec3 point) {
    playercontroller& player = *Hub().playerController;
    const Vec2 turn = Spotter::TurnTo(*player.mycamera, point);
    player.Object().Get<playerrotate>()->rotationX += turn.x;
    player.mycamera->Get<camerarotate>()->rotationY += turn.y;
  }

  /// Every mark through the glass sits on its animal's top, and every arrow is on the glass for an animal
  /// whose top is not.
  static void ExpectMarksOnTheirAnimals(const std::string& moment) {
    const auto lens = content::ScopeGlass();
    ASSERT_TRUE(lens) << moment;
    const Camera& camera = *Camera::Main();
    const auto indicator = Scenes::FindFirst<OffscreenIndicator>();
    const std::vector<OffscreenIndicator::Mark> marks = indicator->Marks();
    std::vector<const IndicatorTarget*> targets;
    Roster<IndicatorTarget>::ForEach([&](const IndicatorTarget& target) { targets.push_back(&target); });
    ASSERT_EQ(marks.size(), targets.size()) << moment;

    int marked = 0;
    for (size_t i = 0; i < marks.size(); ++i) {
      const OffscreenIndicator::Mark& mark = marks[i];
      const std::string name = fmt::format("{}, {}", moment, targets[i]->Object().Name());
      EXPECT_LE(glm::distance(mark.position, lens->centre), lens->radius) << name << " is on the mask";
      const std::optional<Vec3> top = DrawnTop(camera, targets[i]->Object());
      const bool topOnGlass = top && glm::distance(Vec2(*top), lens->centre) < lens->radius - kMarkReach;
      if (mark.inView) {
        ++marked;
        ASSERT_TRUE(top) << name;
        EXPECT_LT(glm::distance(mark.position, Vec2(*top)), kMarkReach) << name;
      } else {
        EXPECT_FALSE(topOnGlass) << name << " is in plain view, but has an arrow";
      }
    }
    EXPECT_GT(marked, 0) << moment;
  }
};

TEST_F(ScopeMarksTest, ThroughTheScopeEachMarkStandsOnItsAnimalAtEverySizeAndZoom) {
  Launch();
  for (const Vec2 size : ScreenTour::kScreenSizes) {
    Screen::Resize(size);
    EnterLevel(0);
    Run(1);
    const auto& quarry = Hub().spawnedEnemies.front();
    Hands::Hold(Key::MouseRight, true);
    for (int step = 1; step <= kZoomSteps; ++step) {
      Run(1.5f);
      AimAt(quarry->Position() + kUp * kAimHeight);
      Frames(2);
      ExpectMarksOnTheirAnimals(fmt::format("{}x{} at {}X", size.x, size.y, step));
      InputControls::Instance()->scopeHandle->TurnByWheel(1);
    }
    Hands::Hold(Key::MouseRight, false);
    Run(0.5f);
  }
}

}  // namespace
