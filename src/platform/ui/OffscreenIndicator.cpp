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
/// An arrow whose room comes nearer another mark's than a label's height, in design units, reads as one of a
/// column of labels for one herd, and is folded in.
constexpr float kColumnGap = 2 * kLabelFootprint.y;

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

}  // namespace

MarkArea OffscreenIndicator::Picture() const {
  const Rect screen{{0, 0}, Screen::Size()};
  return lens ? MarkArea(screen, lens->centre, lens->radius) : MarkArea(screen);
}

std::vector<OffscreenIndicator::Mark> OffscreenIndicator::Marks() const {
  std::vector<Mark> marks;
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return marks;
  const float scale = Canvas::ScaleFactor();
  const Rect screen{{0, 0}, Screen::Size()};
  const Vec2 reach = screen.Centre() - arrowMargin * scale;
  const MarkArea picture = Picture();
  // Where a marker's point may stand: on the glass a little in from its rim, on the screen clear of its
  // edges.
  const MarkArea stand =
      lens ? picture.Shrunk(Vec2(0), kLensInset * scale) : picture.Shrunk(markerMargin * scale, 0);
  Roster<IndicatorTarget>::ForEach([&](const IndicatorTarget& target) {
    const float distance = target.GetDistanceFromCamera(camera->Object().Position());
    const IndicatorTarget::Seen seen = target.OnScreen(*camera);
    const Vec2 point(seen.top);
    const bool ahead = seen.top.z > 0;
    // Any of the body in sight will do: the marker then stands as near its top as it can while still on
    // the body, clear of the edges where the body reaches in that far, or else on the strip of it that shows.
    if (seen.body && picture.Sees(*seen.body)) {
      const Vec2 clear = stand.Nearest(point, *seen.body);
      marks.push_back(
          {seen.body->Contains(clear) ? clear : picture.Nearest(point, *seen.body), true, 0, distance});
      return;
    }
    if (lens) {
      const Vec2 off = point - lens->centre;
      const Vec2 bearing = ahead && off != Vec2(0)
                               ? glm::normalize(off)
                               : Bearing(camera->Object(), target.Object().Position() + kUp * target.height);
      const Vec2 position = lens->centre + bearing * (lens->radius - kRimInset * scale);
      marks.push_back({position, false, Degrees(std::atan2(bearing.y, bearing.x)), distance});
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

Vec2 OffscreenIndicator::LabelOffset(const Mark& mark, float halfWidth, bool beside) const {
  const float half = markSize / 2;
  const float wider = halfWidth - kLabelHalfSize.x;
  // A distance goes over its marker, or on an arrow's inner side.
  if (!mark.inView) {
    const Vec2 way = WayOf(mark.angle);
    return way * markSize * Vec2(-1.3f, -1) - Vec2(way.x * wider, 0);
  }
  if (!beside) return {0, markSize + kLabelHalfSize.y * 0.7f};
  const float side = mark.position.x > Picture().Centre().x ? -1.0f : 1.0f;
  return {side * (half + halfWidth + kSideGap), half};
}

void OffscreenIndicator::Place(Placed& placed) const {
  const float scale = Canvas::ScaleFactor();
  const Vec2 labelHalf = LabelHalfSize(placed);
  const Vec2 footprint = (labelHalf + kLabelFootprint - kLabelHalfSize) * scale;
  const MarkArea picture = Picture();
  // A marker stands on its point; an arrow turns about its middle, and covers the most across its corners.
  const float markHalf = markSize / 2 * scale;
  const auto placeAt = [&](Vec2 position, bool beside) {
    Placed at = placed;
    at.mark.position = position;
    at.label = position + LabelOffset(at.mark, labelHalf.x, beside) * scale;
    at.labelRoom = {at.label - footprint, at.label + footprint};
    if (at.mark.inView) {
      at.pointerRoom = {position - Vec2(markHalf, 0), position + Vec2(markHalf, 2 * markHalf)};
    } else {
      const Vec2 way = WayOf(at.mark.angle);
      const float reach = markHalf * (std::abs(way.x) + std::abs(way.y));
      at.pointerRoom = {position - reach, position + reach};
    }
    return at;
  };
  // The label goes over its marker where it is seen whole there, or else beside it on the side toward the
  // middle, whichever needs the mark moved in the less; an arrow's stays where it is. What is still cut by
  // the rim or the edge moves in, pointer and all, just so far as to be whole.
  const Vec2 wanted = placed.mark.position;
  std::optional<Placed> best;
  float bestMove = 0;
  for (const bool beside : {false, true}) {
    if (beside && !placed.mark.inView) break;
    const Placed at = placeAt(wanted, beside);
    const Vec2 move = picture.Fit(at.labelRoom.Union(at.pointerRoom));
    if (!best || glm::length(move) < bestMove) {
      best = placeAt(wanted + move, beside);
      bestMove = glm::length(move);
    }
  }
  placed = *best;
}

std::vector<OffscreenIndicator::Placed> OffscreenIndicator::Layout() const {
  std::vector<Placed> placed;
  for (const Mark& mark : Marks()) placed.push_back({mark});
  std::ranges::stable_sort(placed, {}, [](const Placed& one) { return one.mark.distance; });
  for (Placed& one : placed) Place(one);

  // Nearest first: where two marks would touch, the nearer takes the farther in, but an arrow never takes in
  // an animal in view, whose marker takes the arrow in instead. An arrow whose label would stand in a column
  // with another mark's, near enough to read as one, is folded as if they touched. A label grows with its
  // count, and may then touch another, so the search starts again until no two touch.
  const float column = kColumnGap * Canvas::ScaleFactor();
  for (bool folding = true; folding;) {
    folding = false;
    for (size_t near = 0; near < placed.size() && !folding; ++near) {
      for (size_t far = near + 1; far < placed.size(); ++far) {
        const bool arrow = !placed[near].mark.inView || !placed[far].mark.inView;
        if (!placed[near].Collides(placed[far], arrow ? column : 0)) continue;
        const bool turned = !placed[near].mark.inView && placed[far].mark.inView;
        const size_t taker = turned ? far : near;
        const size_t taken = turned ? near : far;
        placed[taker].folded += placed[taken].folded + 1;
        placed.erase(placed.begin() + static_cast<std::ptrdiff_t>(taken));
        // The taker moved up one where it stood behind what it took in.
        Place(placed[taker > taken ? taker - 1 : taker]);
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

bool OffscreenIndicator::Placed::Collides(const Placed& other, float gap) const {
  for (const Rect& mine : {labelRoom.Grown(gap), pointerRoom.Grown(gap)}) {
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
