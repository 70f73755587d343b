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
/// What the figures and their outline cover, round the middle of a label of the narrowest width: a little
/// more than the box they are set in.
constexpr Vec2 kLabelFootprint{26, 12};
/// A marker whose point is nearer the rim of a lens than this is taken for out of view, in design units.
constexpr float kLensInset = 10;
/// The middle of an arrow stands in from the rim by this much, so that the whole arrow is on the glass.
constexpr float kRimInset = 26;
/// Between a marker and a label set beside it, in design units.
constexpr float kSideGap = 3;

/// The way from the middle of the screen toward a point that is out of view.
Vec2 Bearing(const SceneObject& camera, Vec3 point) {
  const Vec3 toward = point - camera.Position();
  Vec2 bearing{glm::dot(toward, camera.Right()), glm::dot(toward, camera.Up())};
  // What is behind the player is found by turning round, not by looking up or down.
  const float behind = std::max(-glm::dot(toward, camera.Forward()), 0.0f);
  bearing.x += std::copysign(behind, bearing.x);
  return bearing == Vec2(0) ? Vec2(1, 0) : glm::normalize(bearing);
}

Vec2 WayOf(float angle) { return {std::cos(Radians(angle)), std::sin(Radians(angle))}; }

bool IsInCircle(Vec2 point, const OffscreenIndicator::Lens& lens, float inset) {
  return glm::distance(point, lens.centre) <= lens.radius - inset;
}

}  // namespace

std::vector<OffscreenIndicator::Mark> OffscreenIndicator::Marks() const {
  std::vector<Mark> marks;
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return marks;
  const float scale = Canvas::ScaleFactor();
  const Rect screen{{0, 0}, Screen::Size()};
  const Vec2 reach = screen.Centre() - arrowMargin * scale;
  const Vec2 inset = markerMargin * scale;
  const Rect clear{inset, Screen::Size() - inset};
  Roster<IndicatorTarget>::ForEach([&](const IndicatorTarget& target) {
    const float distance = target.GetDistanceFromCamera(camera->Object().Position());
    const Vec3 seen = target.TopOnScreen(*camera);
    const Vec2 point(seen);
    const bool ahead = seen.z > 0;
    if (lens) {
      if (ahead && IsInCircle(point, *lens, kLensInset * scale)) {
        marks.push_back({point, true, 0, distance});
        return;
      }
      const Vec2 off = point - lens->centre;
      const Vec2 bearing = ahead && off != Vec2(0)
                               ? glm::normalize(off)
                               : Bearing(camera->Object(), target.Object().Position() + kUp * target.height);
      const Vec2 position = lens->centre + bearing * (lens->radius - kRimInset * scale);
      marks.push_back({position, false, Degrees(std::atan2(bearing.y, bearing.x)), distance});
      return;
    }
    if (ahead && clear.Contains(point)) {
      marks.push_back({point, true, 0, distance});
      return;
    }
    // On an oval, which keeps the arrows out of the corners where the HUD is.
    const Vec2 bearing = Bearing(camera->Object(), target.Object().Position() + kUp * target.height);
    const Vec2 position = screen.Centre() + bearing / glm::length(bearing / reach);
    marks.push_back({position, false, Degrees(std::atan2(bearing.y, bearing.x)), distance});
  });
  return marks;
}

Vec2 OffscreenIndicator::LabelHalfSize(const Placed& placed) const {
  // A longer label, one that counts a herd, grows sideways.
  const float width = Typesetting::Width(placed.LabelText(), distanceStyle);
  return {std::max(kLabelHalfSize.x, width / 2), kLabelHalfSize.y};
}

Vec2 OffscreenIndicator::LabelOffset(const Mark& mark, float halfWidth) const {
  const float half = markSize / 2;
  const float wider = halfWidth - kLabelHalfSize.x;
  // A distance goes over its marker, or on an arrow's inner side.
  if (!mark.inView) {
    const Vec2 way = WayOf(mark.angle);
    return way * markSize * Vec2(-1.3f, -1) - Vec2(way.x * wider, 0);
  }
  const Vec2 over{0, markSize + kLabelHalfSize.y * 0.7f};
  if (!lens) return over;
  // Near the top of the lens it goes beside the marker, on the side toward the middle.
  const float scale = Canvas::ScaleFactor();
  const Vec2 top = mark.position + (over + Vec2(0, kLabelFootprint.y)) * scale;
  if (IsInCircle(top, *lens, 0)) return over;
  const float side = mark.position.x > lens->centre.x ? -1.0f : 1.0f;
  return {side * (half + halfWidth + kSideGap), half};
}

void OffscreenIndicator::Place(Placed& placed) const {
  const float scale = Canvas::ScaleFactor();
  const Mark& mark = placed.mark;
  const Vec2 labelHalf = LabelHalfSize(placed);
  placed.label = mark.position + LabelOffset(mark, labelHalf.x) * scale;
  const Vec2 half = (labelHalf + kLabelFootprint - kLabelHalfSize) * scale;
  placed.labelRoom = {placed.label - half, placed.label + half};
  // A marker stands on its point; an arrow turns about its middle, and covers the most across its corners.
  const float markHalf = markSize / 2 * scale;
  if (mark.inView) {
    placed.pointerRoom = {mark.position - Vec2(markHalf, 0), mark.position + Vec2(markHalf, 2 * markHalf)};
  } else {
    const Vec2 way = WayOf(mark.angle);
    const float reach = markHalf * (std::abs(way.x) + std::abs(way.y));
    placed.pointerRoom = {mark.position - reach, mark.position + reach};
  }
}

std::vector<OffscreenIndicator::Placed> OffscreenIndicator::Layout() const {
  std::vector<Placed> placed;
  for (const Mark& mark : Marks()) placed.push_back({mark});
  std::ranges::stable_sort(placed, {}, [](const Placed& one) { return one.mark.distance; });
  for (Placed& one : placed) Place(one);

  // Nearest first: where two marks would touch, the nearer takes the farther in. Its label grows with the
  // count, and may then touch another, so the search starts again until no two touch.
  for (bool folding = true; folding;) {
    folding = false;
    for (size_t near = 0; near < placed.size() && !folding; ++near) {
      for (size_t far = near + 1; far < placed.size(); ++far) {
        if (!placed[near].Collides(placed[far])) continue;
        placed[near].folded += placed[far].folded + 1;
        placed.erase(placed.begin() + static_cast<std::ptrdiff_t>(far));
        Place(placed[near]);
        folding = true;
        break;
      }
    }
  }
  // The farthest are drawn first, so that a nearer animal's mark is never under another's.
  std::ranges::reverse(placed);
  return placed;
}

std::string OffscreenIndicator::Placed::LabelText() const {
  const std::string distance = fmt::format("{:.0f} m", mark.distance);
  return folded > 0 ? fmt::format("{} +{}", distance, folded) : distance;
}

bool OffscreenIndicator::Placed::Collides(const Placed& other) const {
  for (const Rect& mine : {labelRoom, pointerRoom}) {
    if (mine.Overlaps(other.labelRoom) || mine.Overlaps(other.pointerRoom)) return true;
  }
  return false;
}

void OffscreenIndicator::Draw(UiBrush& brush, const Rect&) {
  const float scale = Canvas::ScaleFactor();
  const float half = markSize / 2;
  for (const Placed& placed : Layout()) {
    const Mark& mark = placed.mark;
    const Vec2 way = WayOf(mark.angle);
    // A marker stands on its point; an arrow is centred on its own.
    const Vec2 centre = mark.inView ? Vec2(0, half) : Vec2(0);
    brush.SetFrame({mark.position, way * scale, Vec2(-way.y, way.x) * scale});
    brush.Fill({centre - half, centre + half}, DrawnColor(), (mark.inView ? marker : arrow).texture);
    brush.SetFrame({placed.label, {scale, 0}, {0, scale}});
    const Vec2 room = LabelHalfSize(placed);
    Typesetting(placed.LabelText(), distanceStyle, {-room, room})
        .Draw(brush, kWhite, WithAlpha(kBlack, 0.75f));
  }
}
