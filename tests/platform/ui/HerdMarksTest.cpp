// The HUD's distance marks over herds: which animal gets which mark, how marks fold into one another, and
// that every label is seen whole, on the glass and at the screen's edges.
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "platform/core/Random.h"
#include "platform/rendering/Camera.h"
#include "platform/ui/IndicatorTarget.h"
#include "platform/ui/OffscreenIndicator.h"
#include "tests/platform/ui/UiTest.h"

namespace {

/// How near a label comes to its own pointer, at most, in pixels.
constexpr float kTouching = 4;
/// How far a box may seem to reach past the rim or the edge for the rounding of its corners, in pixels.
constexpr float kHair = 0.5f;
/// A deer's body, from its feet: the crown's points at the rump and the head.
constexpr Vec3 kRump{-0.8f, 1.1f, 0};
constexpr Vec3 kHead{0.8f, 1.6f, 0};
constexpr Vec2 kScreens[] = {{1280, 720}, {1024, 768}, {1440, 900}};
/// The glass's radius, as a share of the screen's height.
constexpr float kGlass = 0.47f;
/// How far a marker may stand from its animal's body, in pixels, where the edge leaves its label no room
/// right on it.
constexpr float kOnTheBody = 30;

class HerdMarksTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    indicator = canvas->Object().AddChild("Indicator").Add<OffscreenIndicator>();
    SceneObject& eye = SceneObject::Create("Camera");
    eye.SetTag(Camera::kMainTag);
    camera = eye.Add<Camera>();
  }

  static IndicatorTarget& AddDeer(Vec3 at) {
    SceneObject& deer = SceneObject::Create("Deer");
    deer.SetPosition(at);
    auto& target = deer.Add<IndicatorTarget>();
    target.crown = {{deer, kRump}, {deer, kHead}};
    return target;
  }

  /// Raises a glass of this radius in the middle of the screen, or takes it down.
  void UseLens(bool up, float radius) {
    indicator->lens =
        up ? std::optional(OffscreenIndicator::Lens{Screen::Size() / 2.0f, radius}) : std::nullopt;
  }

  static std::vector<IndicatorTarget*> AddHerd(const std::vector<Vec3>& spots) {
    std::vector<IndicatorTarget*> herd;
    for (const Vec3 spot : spots) herd.push_back(&AddDeer(spot));
    return herd;
  }
  void RemoveHerd(const std::vector<IndicatorTarget*>& herd) {
    for (IndicatorTarget* deer : herd) deer->Object().Destroy();
    Frames();
  }

  /// Whether a point that the camera sees is in the picture: on the screen, and on the glass while it is up.
  bool InPicture(Vec2 point, float slack = 0) const {
    const Rect screen{Vec2(-slack), Screen::Size() + slack};
    if (!screen.Contains(point)) return false;
    return !indicator->lens ||
           glm::distance(point, indicator->lens->centre) <= indicator->lens->radius + slack;
  }

  bool Whole(const Rect& box) const {
    return InPicture(box.min, kHair) && InPicture(box.max, kHair) &&
           InPicture({box.min.x, box.max.y}, kHair) && InPicture({box.max.x, box.min.y}, kHair);
  }

  /// In view if its feet or a point of its crown is in the picture.
  bool InView(const IndicatorTarget& deer) const {
    const Vec3 feet = deer.Object().Position();
    for (const Vec3 point : {feet, feet + kRump, feet + kHead}) {
      const Vec3 seen = camera->WorldToScreen(point);
      if (seen.z > 0 && InPicture(Vec2(seen))) return true;
    }
    return false;
  }

  /// Round its feet and crown, as the camera sees them.
  Rect Body(const IndicatorTarget& deer) const {
    const Vec3 feet = deer.Object().Position();
    Rect box{Vec2(camera->WorldToScreen(feet)), Vec2(camera->WorldToScreen(feet))};
    for (const Vec3 point : {feet + kRump, feet + kHead}) {
      const Vec2 seen(camera->WorldToScreen(point));
      box = box.Union({seen, seen});
    }
    return box;
  }

  /// What is wrong with the marks as they are laid out now; nothing when all is well.
  std::vector<std::string> Faults(const std::vector<IndicatorTarget*>& herd) const {
    std::vector<std::string> faults;
    const std::vector<OffscreenIndicator::Placed> placed = indicator->Layout();
    int counted = 0;
    int byArrows = 0;
    for (size_t i = 0; i < placed.size(); ++i) {
      const OffscreenIndicator::Placed& one = placed[i];
      const std::string label = one.LabelText();
      counted += one.folded + 1;
      if (!one.mark.inView) byArrows += one.folded + 1;
      if (!one.labelRoom.Grown(kTouching).Overlaps(one.pointerRoom))
        faults.push_back(label + " is off its pointer");
      if (!Whole(one.labelRoom)) faults.push_back(label + " is cut");
      if (one.mark.inView && !Whole(one.pointerRoom)) faults.push_back(label + ": its marker is cut");
      for (size_t j = 0; j < i; ++j) {
        if (one.Collides(placed[j]))
          faults.push_back(fmt::format("{} touches {}", label, placed[j].LabelText()));
      }
    }
    if (counted != static_cast<int>(herd.size()))
      faults.push_back(fmt::format("{} of {} animals counted", counted, herd.size()));
    const auto outOfView =
        std::ranges::count_if(herd, [this](const IndicatorTarget* deer) { return !InView(*deer); });
    if (byArrows > outOfView)
      faults.push_back(fmt::format("arrows count {}, {} are out of view", byArrows, outOfView));
    return faults;
  }

  Ref<OffscreenIndicator> indicator;
  Ref<Camera> camera;
};

TEST_F(HerdMarksTest, EveryAnimalOfARandomHerdIsCountedOnceAndEveryLabelIsWhole) {
  constexpr int kHerds = 3000;
  constexpr int kHerdSize = 5;
  /// How far the herd's spot may lie off the screen, as a share of its size, and how far apart it stands.
  constexpr float kBeyond = 0.3f;
  constexpr float kSpread = 1.5f;
  constexpr float kBehind = 0.15f;
  const std::vector<IndicatorTarget*> herd = AddHerd(std::vector<Vec3>(kHerdSize, kZero));

  Rng rng(1);
  int failed = 0;
  std::string first;
  for (int h = 0; h < kHerds; ++h) {
    const Vec2 size = kScreens[h % std::size(kScreens)];
    Screen::Resize(size);
    UseLens(h / std::size(kScreens) % 2 == 1, size.y * kGlass);
    // A spot on the screen or a little off it, at some distance ahead; now and then behind the player.
    const Vec2 spot{rng.Range(-kBeyond, 1 + kBeyond) * size.x, rng.Range(-kBeyond, 1 + kBeyond) * size.y};
    const float ahead = rng.Range(15.0f, 80.0f) * (rng.Value() < kBehind ? -1.0f : 1.0f);
    const float unitsPerPixel = std::tan(Radians(camera->fieldOfView) / 2) * ahead / (size.y / 2);
    const Vec3 middle{(spot - size / 2.0f) * std::abs(unitsPerPixel), ahead};
    for (IndicatorTarget* deer : herd) {
      deer->Object().SetPosition(middle + Vec3(rng.Range(-kSpread, kSpread), rng.Range(-kSpread, kSpread) / 2,
                                               rng.Range(-2 * kSpread, 2 * kSpread)));
    }
    const std::vector<std::string> faults = Faults(herd);
    if (faults.empty()) continue;
    if (++failed == 1) first = fmt::format("herd {}: {}", h, fmt::join(faults, "; "));
  }
  EXPECT_EQ(failed, 0) << "of " << kHerds << " herds; the first: " << first;
}

TEST_F(HerdMarksTest, AnAnimalWhoseBodyIsInThePictureHasAMarkerOnIt) {
  // At 50 units ahead a pixel is about 0.08 units, and the glass reaches 200 pixels from the middle.
  const struct {
    const char* what;
    bool lens;
    /// The first is the one looked at.
    std::vector<Vec3> herd;
  } cases[] = {
      {"wholly on the glass by its rim", true, {{14.84f, -1.6f, 50}}},
      {"with its head above the glass", true, {{0, 15, 50}}},
      {"beside a nearer one just beyond the rim", true, {{13.83f, -1.6f, 48}, {16.7f, -1.6f, 40}}},
      {"with its head above the screen", false, {{0, 27.3f, 50}}},
  };
  Screen::Resize({1280, 720});
  for (const auto& [what, lens, spots] : cases) {
    UseLens(lens, 200);
    const std::vector<IndicatorTarget*> herd = AddHerd(spots);
    ASSERT_TRUE(InView(*herd.front())) << what;
    EXPECT_THAT(Faults(herd), testing::IsEmpty()) << what;
    const Rect body = Body(*herd.front());
    const std::vector<OffscreenIndicator::Placed> placed = indicator->Layout();
    EXPECT_TRUE(std::ranges::any_of(placed, [&](const OffscreenIndicator::Placed& one) {
      const Vec2 point = one.mark.position;
      return one.mark.inView && glm::distance(glm::clamp(point, body.min, body.max), point) <= kOnTheBody;
    })) << what;
    RemoveHerd(herd);
  }
}

TEST_F(HerdMarksTest, ArrowsThatWouldStackIntoAColumnFoldIntoOne) {
  // Three at one distance, above one another, out of view to the left; one more well apart on the right.
  const struct {
    const char* what;
    bool lens;
    std::vector<Vec3> herd;
  } cases[] = {
      {"behind the player", false, {{-5, -3, -35}, {-5, 0, -35}, {-5, 3, -35}, {5, 0, -35}}},
      {"beyond the glass", true, {{-25, -5, 50}, {-25, 0, 50}, {-25, 5, 50}, {25, 0, 50}}},
  };
  Screen::Resize({1280, 720});
  for (const auto& [what, lens, spots] : cases) {
    UseLens(lens, 200);
    const std::vector<IndicatorTarget*> herd = AddHerd(spots);
    EXPECT_THAT(Faults(herd), testing::IsEmpty()) << what;
    std::vector<std::string> labels;
    for (const OffscreenIndicator::Placed& one : indicator->Layout()) {
      EXPECT_FALSE(one.mark.inView) << what;
      labels.push_back(
          fmt::format("{} {}", one.mark.position.x < kMiddle.x ? "left" : "right", one.LabelText()));
    }
    const float left = Length(spots[1]);
    const float right = Length(spots[3]);
    EXPECT_THAT(labels, testing::UnorderedElementsAre(fmt::format("left {:.0f} m +2", left),
                                                      fmt::format("right {:.0f} m", right)))
        << what;
    RemoveHerd(herd);
  }
}

}  // namespace
