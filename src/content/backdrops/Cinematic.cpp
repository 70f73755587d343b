// The opening film, in three shots: over the lake, along a running herd, and up past a stag to the title.
#include "content/backdrops/Backdrops.h"
#include "content/backdrops/Tableau.h"
#include "content/ui/Refresher.h"
#include "content/ui/Widgets.h"
#include "platform/time/Time.h"

namespace content {
namespace {

using Korvel::AnimalName;

constexpr float kFieldOfView = 46;
/// Under the game's screens, so that the loading screen covers it.
constexpr int kCanvasOrder = -10;
constexpr float kBarHeight = 64;

// The cuts, in seconds from the loading of the scene.
constexpr float kOpening = 4.5f;
constexpr float kHerd = 7.8f;
constexpr float kStag = 10.4f;
/// The last shot runs on while the menu's loading screen comes up.
constexpr float kEnd = kCinematicLength + 1;
constexpr float kDipSeconds = 0.28f;
constexpr float kTitleSeconds = 0.9f;

/// A place of the tableau and a height above its ground.
struct Mark {
  Vec2 place;
  float height;
};

struct Shot {
  float from;
  float to;
  Mark eyeFrom, eyeTo;
  Mark focusFrom, focusTo;
};

constexpr Shot kShots[] = {
    {kOpening, kHerd, {{-16, 84}, 15}, {{-4, 116}, 11}, {{0, 300}, 22}, {{0, 300}, 30}},
    {kHerd, kStag, {{6, 52}, 1.3f}, {{-4, 53}, 1.5f}, {{7, 66}, 2.2f}, {{-8, 66}, 2.2f}},
    {kStag, kEnd, {{5.5f, 9}, 0.8f}, {{-0.5f, 6}, 1.2f}, {{3, 20}, 2.6f}, {{0.2f, 20}, 3.3f}},
};

AnimationTrack CameraMove(const Tableau& tableau) {
  constexpr float kCut = 0.001f;
  AnimationTrack move;
  const auto key = [&](float time, Mark eye, Mark focus) {
    const Vec3 position = tableau.At(eye.place, eye.height);
    move.position.push_back({time, position});
    move.rotation.push_back({time, LookRotation(tableau.At(focus.place, focus.height) - position)});
  };
  for (const Shot& shot : kShots) {
    key(shot.from, shot.eyeFrom, shot.focusFrom);
    key(shot.to - kCut, shot.eyeTo, shot.focusTo);
  }
  return move;
}

void AddTitles() {
  SceneObject& canvas = AddCanvas(SceneObject::Create("Titles"), "Canvas", kCanvasOrder).Object();
  const auto addBlack = [&](Place place) -> Image& { return AddImage(canvas, "Black", place, {}, kBlack); };
  addBlack({kTop, {0, 0}, {0, kBarHeight}});
  addBlack({kBottom, {0, 0}, {0, kBarHeight}});
  Text& korvel = Outlined(
      AddLabel(canvas, "KORVEL", {kCentre, {-300, 170}, {520, 100}}, {Font::Title, 92, theme::kCream}));
  Text& hunt = Outlined(
      AddLabel(canvas, "HUNT", {kCentre, {-300, 66}, {520, 150}}, {Font::Title, 140, theme::kAmber}));
  Image& dip = addBlack({});

  canvas.Add<Refresher>([&] {
    const auto now = static_cast<float>(Time::SinceSceneLoad());
    dip.color.a = 1 - Clamp01(std::min(std::abs(now - kHerd), std::abs(now - kStag)) / kDipSeconds);
    korvel.CrossFadeAlpha(Clamp01((now - kStag) / kTitleSeconds - 0.6f), 0);
    hunt.CrossFadeAlpha(Clamp01((now - kStag) / kTitleSeconds - 1.2f), 0);
  });
}

}  // namespace

void BuildCinematic() {
  Tableau tableau;
  for (int i = 0; i < 5; ++i)
    tableau.AddSoarer(Bird::Goose, tableau.At({60.0f - 2 * i, 150}, 14.0f + i % 2), 62, 0.6f - 0.011f * i);

  tableau.Open({8, 52}, {0, 60}, 7);
  for (const Vec2 place : {Vec2(-1, 62), Vec2(3.5f, 65), Vec2(-5.5f, 67), Vec2(7.5f, 63.5f), Vec2(1, 71)}) {
    tableau.AddRunner(AnimalName::CARIBOU_DEER, place, -90, (kHerd + kStag) / 2, kStag - kHerd + 1);
  }

  tableau.Open({0, 50}, {3, 15}, 7);
  tableau.AddAnimal(AnimalName::SWAMP_DEER, Stance::Alert, {3.6f, 17}, -120);
  tableau.AddAnimal(AnimalName::AXIS_DEER, Stance::Grazing, {-5, 35}, 105);
  tableau.Finish(CameraMove(tableau), kEnd, false, kFieldOfView);
  AddTitles();
}

}  // namespace content
