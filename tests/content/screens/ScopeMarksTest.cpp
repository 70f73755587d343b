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
#include "platform/ui/Canvas.h"
#include "platform/ui/IndicatorTarget.h"
#include "tests/support/GameTest.h"
#include "tests/support/Skin.h"
#include "tools/common/Hands.h"
#include "tools/common/ScreenTour.h"
#include "tools/common/Spotter.h"

namespace {

/// How far a marker may stand from the top of its animal as drawn, in pixels.
constexpr float kMarkReach = 30;
constexpr int kZoomSteps = 4;
/// At the stag's head, so that its antlers stay on the glass at the narrowest view.
constexpr float kAimHeight = 2.2f;
/// What HUD there is along the screen's edges, and the arrows' room, in design units.
constexpr float kEdge = 130;
/// Where the bow puts the second deer: well in view, but nearer the edge than the scope's dial reaches.
constexpr float kBesideTheDial = 190;
constexpr int kTurnsToPlace = 3;
/// A night level whose herd stands close together, on a tall screen where the glass is at its smallest.
constexpr int kCrowdedLevel = 119;
constexpr Vec2 kTallScreen{1280, 1024};
/// Long enough for the whole herd to come in.
constexpr float kHerdArrives = 9;
/// Turns, in degrees, that put the herd on the glass and then just off it.
constexpr float kHerdTurns[] = {0, 14};
/// How near a label comes to its own pointer, at most, in pixels.
constexpr float kTouching = 4;

/// The top of an animal as the camera draws it: the highest of its skin's vertices in their present pose, and
/// of the headgear it wears.
std::optional<Vec3> DrawnTop(const Camera& camera, const SceneObject& animal) {
  const auto looks = animal.Get<Korvel::AnimalAnimationManager>();
  std::optional<Vec3> top;
  const auto consider = [&](Vec3 world) {
    const Vec3 seen = camera.WorldToScreen(world);
    if (seen.z > 0 && (!top || seen.y > top->y)) top = seen;
  };
  for (const Vec3 point : Drawn(*looks->animalRenderer)) consider(point);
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

  using Area = std::function<bool(Vec2)>;

  /// Every mark through the glass sits on its animal's top, and every arrow is on the glass for an animal
  /// whose top is not.
  static void ExpectMarksOnTheirAnimals(const std::string& moment) {
    const auto lens = content::ScopeGlass();
    ASSERT_TRUE(lens) << moment;
    const auto within = [lens](float inset) {
      return [lens, inset](Vec2 point) { return glm::distance(point, lens->centre) <= lens->radius - inset; };
    };
    ExpectMarksWithin(moment, within(0), within(kMarkReach));
  }

  /// The same without a scope, where all of the screen but its edges is in plain view.
  static void ExpectMarksOnScreen(const std::string& moment) {
    const float edge = kEdge * Canvas::ScaleFactor() + kMarkReach;
    const Rect screen{Vec2(0), Screen::Size()};
    const Rect plain{Vec2(edge), Screen::Size() - edge};
    ExpectMarksWithin(
        moment, [screen](Vec2 point) { return screen.Contains(point); },
        [plain](Vec2 point) { return plain.Contains(point); });
  }

  /// Marks go only where the picture is seen, and an animal whose top is in plain view has a marker on it.
  static void ExpectMarksWithin(const std::string& moment, const Area& seen, const Area& plainView) {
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
      EXPECT_TRUE(seen(mark.position)) << name << " is on the mask";
      const std::optional<Vec3> top = DrawnTop(camera, targets[i]->Object());
      const bool inPlainView = top && plainView(Vec2(*top));
      if (mark.inView) {
        ++marked;
        ASSERT_TRUE(top) << name;
        EXPECT_LT(glm::distance(mark.position, Vec2(*top)), kMarkReach) << name;
      } else {
        EXPECT_FALSE(inPlainView) << name << " is in plain view, but has an arrow";
      }
    }
    EXPECT_GT(marked, 0) << moment;
  }

  /// The middle of the animals, a little up from their feet.
  static Vec3 HerdMiddle() {
    Vec3 sum = kZero;
    for (const auto& animal : Hub().spawnedEnemies) sum += animal->Position();
    return sum / static_cast<float>(Hub().spawnedEnemies.size()) + kUp;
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

TEST_F(ScopeMarksTest, WithASightRaisedAnimalsInPlainViewKeepTheirMarks) {
  // The crossbow's sight brings up the dial, the bow's does not.
  constexpr int kCrossbow = 1, kBow = 10;
  Launch();
  for (const int weapon : {kCrossbow, kBow}) {
    Hub().UpdateCurrentPlayerPrefab(weapon);
    for (const Vec2 size : ScreenTour::kScreenSizes) {
      Screen::Resize(size);
      EnterLevel(0);
      Run(1);
      Hands::Hold(Key::MouseRight, true);
      Run(1.5f);
      ASSERT_FALSE(content::ScopeGlass());
      // The second deer goes to the left, where the markers once made way for the dial.
      const SceneObject& deer = *Hub().spawnedEnemies.at(1);
      AimAt(deer.Position() + kUp * kAimHeight);
      for (int turn = 0; turn < kTurnsToPlace; ++turn) {
        Frames(2);
        const Camera& camera = *Camera::Main();
        const float off = DrawnTop(camera, deer).value().x - kBesideTheDial * Canvas::ScaleFactor();
        const float pixelsPerUnit = Screen::Size().y / 2 / std::tan(Radians(camera.fieldOfView) / 2);
        Hub().playerController->Object().Get<playerrotate>()->rotationX +=
            Degrees(std::atan(off / pixelsPerUnit));
      }
      Frames(2);
      ExpectMarksOnScreen(fmt::format("{}x{} with weapon {}", size.x, size.y, weapon));
      Hands::Hold(Key::MouseRight, false);
      Run(0.5f);
    }
  }
}

TEST_F(ScopeMarksTest, AHerdThroughTheScopeShowsEachDistanceOnItsOwnPointerAndCountsTheRest) {
  Launch();
  Screen::Resize(kTallScreen);
  EnterLevel(kCrowdedLevel);
  Run(kHerdArrives);
  Hands::Hold(Key::MouseRight, true);
  Run(1.5f);
  for (const float turn : kHerdTurns) {
    const std::string moment = fmt::format("turned {} degrees from the herd", turn);
    AimAt(HerdMiddle());
    Hub().playerController->Object().Get<playerrotate>()->rotationX += turn;
    Frames(2);
    ASSERT_TRUE(content::ScopeGlass()) << moment;
    const auto indicator = Scenes::FindFirst<OffscreenIndicator>();
    const std::vector<OffscreenIndicator::Placed> placed = indicator->Layout();
    int shown = 0;
    int folded = 0;
    for (size_t i = 0; i < placed.size(); ++i) {
      const std::string label = placed[i].LabelText();
      shown += placed[i].folded + 1;
      folded += placed[i].folded;
      EXPECT_TRUE(placed[i].labelRoom.Grown(kTouching).Overlaps(placed[i].pointerRoom))
          << moment << ", " << label;
      for (size_t j = 0; j < i; ++j) {
        EXPECT_FALSE(placed[i].labelRoom.Overlaps(placed[j].labelRoom)) << moment << ", " << label;
        EXPECT_FALSE(placed[i].pointerRoom.Overlaps(placed[j].pointerRoom)) << moment << ", " << label;
      }
    }
    EXPECT_EQ(shown, static_cast<int>(indicator->Marks().size()))
        << moment << ": every animal is counted once";
    EXPECT_GT(folded, 0) << moment << ": the herd stands close enough to crowd its marks";
  }
  Hands::Hold(Key::MouseRight, false);
}

}  // namespace
