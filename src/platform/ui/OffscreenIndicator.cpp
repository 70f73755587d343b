#include "platform/ui/OffscreenIndicator.h"

#include <fmt/core.h>

#include "platform/application/Application.h"
#include "platform/rendering/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/IndicatorTarget.h"
#include "platform/ui/Typesetting.h"
#include "platform/ui/UiBrush.h"

namespace {

constexpr Vec2 kLabelHalfSize{25, 9};

/// The way from the middle of the screen toward a point that is out of view.
Vec2 Bearing(const SceneObject& camera, Vec3 point) {
  const Vec3 toward = point - camera.Position();
  Vec2 bearing{glm::dot(toward, camera.Right()), glm::dot(toward, camera.Up())};
  // What is behind the player is found by turning round, not by looking up or down.
  const float behind = std::max(-glm::dot(toward, camera.Forward()), 0.0f);
  bearing.x += std::copysign(behind, bearing.x);
  return bearing == Vec2(0) ? Vec2(1, 0) : glm::normalize(bearing);
}

}  // namespace

std::vector<OffscreenIndicator::Mark> OffscreenIndicator::Marks() const {
  std::vector<Mark> marks;
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return marks;
  const Rect screen{{0, 0}, Screen::Size()};
  const Vec2 reach = screen.Centre() - arrowMargin * Canvas::ScaleFactor();
  const Vec2 inset = markerMargin * Canvas::ScaleFactor();
  const Rect clear{inset, Screen::Size() - inset};
  Roster<IndicatorTarget>::ForEach([&](const IndicatorTarget& target) {
    const Vec3 point = target.Object().Position() + kUp * target.height;
    const float distance = target.GetDistanceFromCamera(camera->Object().Position());
    if (const Vec3 seen = camera->WorldToScreen(point); seen.z > 0 && clear.Contains(seen)) {
      marks.push_back({seen, true, 0, distance});
      return;
    }
    // On an oval, which keeps the arrows out of the corners where the HUD is.
    const Vec2 bearing = Bearing(camera->Object(), point);
    const Vec2 position = screen.Centre() + bearing / glm::length(bearing / reach);
    marks.push_back({position, false, Degrees(std::atan2(bearing.y, bearing.x)), distance});
  });
  return marks;
}

void OffscreenIndicator::Draw(UiBrush& brush, const Rect&) {
  const float scale = Canvas::ScaleFactor();
  const float half = markSize / 2;
  std::vector<Mark> marks = Marks();
  std::ranges::stable_sort(marks, {}, &Mark::distance);
  std::vector<Rect> labelled;
  for (const Mark& mark : marks) {
    const Vec2 way{std::cos(Radians(mark.angle)), std::sin(Radians(mark.angle))};
    // A marker stands on its point; the distance goes over it, or on an arrow's inner side.
    const Vec2 centre = mark.inView ? Vec2(0, half) : Vec2(0);
    const Vec2 label =
        mark.inView ? Vec2(0, markSize + kLabelHalfSize.y * 0.7f) : way * markSize * Vec2(-1.3f, -1);

    brush.SetFrame({mark.position, way * scale, Vec2(-way.y, way.x) * scale});
    brush.Fill({centre - half, centre + half}, DrawnColor(), (mark.inView ? marker : arrow).texture);

    // In a herd only the nearest says how far it is: figures on top of each other cannot be read.
    const Rect room{mark.position + (label - kLabelHalfSize) * scale,
                    mark.position + (label + kLabelHalfSize) * scale};
    if (std::ranges::any_of(labelled, [&](const Rect& taken) { return taken.Overlaps(room); })) continue;
    labelled.push_back(room);
    brush.SetFrame({room.Centre(), {scale, 0}, {0, scale}});
    Typesetting(fmt::format("{:.0f} m", mark.distance), distanceStyle, {-kLabelHalfSize, kLabelHalfSize})
        .Draw(brush, kWhite, WithAlpha(kBlack, 0.75f));
  }
}
