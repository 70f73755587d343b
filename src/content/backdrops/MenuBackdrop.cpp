// A stag and his herd above the lake. The menus cover the left third, so the picture's weight is on the
// right.
#include "content/backdrops/Backdrops.h"
#include "content/backdrops/Tableau.h"

namespace content {
namespace {

using Korvel::AnimalName;

constexpr float kFieldOfView = 46;
/// For the camera's drift to one side and back.
constexpr float kDriftSeconds = 36;

}  // namespace

void BuildMenuBackdrop() {
  Tableau tableau;
  tableau.Open({0, 60}, {0, 16}, 7);
  tableau.Open({0, 4}, {1, 12}, 4);
  tableau.AddAnimal(AnimalName::SWAMP_DEER, Stance::Standing, {2.9f, 16}, -112);
  tableau.AddAnimal(AnimalName::AXIS_DEER, Stance::Grazing, {-3.5f, 34}, 105);
  tableau.AddAnimal(AnimalName::AXIS_DEER, Stance::Standing, {-9, 52}, -70);
  tableau.AddAnimal(AnimalName::MOOSE, Stance::Grazing, {22, 70}, -100);
  tableau.AddSoarer(Bird::Eagle, tableau.At({8, 85}, 26), 18, 0.6f);
  tableau.AddSoarer(Bird::Eagle, tableau.At({14, 110}, 36), 24, 0.1f);

  AnimationTrack drift{.eased = true};
  for (const auto& [share, right] : {std::pair(0.0f, 0.7f), {0.5f, -0.7f}, {1.0f, 0.7f}}) {
    const Vec3 eye = tableau.At({right, 7}, 1.15f);
    Vec3 focus = tableau.At({-2.2f, 30});
    focus.y = eye.y + 0.5f;
    drift.position.push_back({share * kDriftSeconds, eye});
    drift.rotation.push_back({share * kDriftSeconds, LookRotation(focus - eye)});
  }
  tableau.Finish(std::move(drift), kDriftSeconds, true, kFieldOfView);
}

}  // namespace content
