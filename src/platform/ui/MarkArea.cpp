#include "platform/ui/MarkArea.h"

#include <array>

namespace {

/// The area is where the screen and the round meet, and a point or a box is brought into both by turns,
/// into one and then the other; a few turns leave it well within a pixel of where it would settle.
constexpr int kTurns = 16;
/// A box that is fitted goes this much further in, in pixels, so that the rounding of its corners' distance
/// cannot leave one a hair outside the rim.
constexpr float kFitSlack = 0.01f;

bool HasRoom(const Rect& box) { return box.max.x >= box.min.x && box.max.y >= box.min.y; }

std::array<Vec2, 4> Corners(const Rect& box) {
  return {box.min, box.max, Vec2(box.min.x, box.max.y), Vec2(box.max.x, box.min.y)};
}

Rect Moved(const Rect& box, Vec2 by) { return {box.min + by, box.max + by}; }

}  // namespace

MarkArea MarkArea::Shrunk(Vec2 edges, float rim) const {
  MarkArea smaller = *this;
  smaller.screen_ = {screen_.min + edges, screen_.max - edges};
  if (smaller.round_) smaller.round_->radius = std::max(round_->radius - rim, 0.0f);
  return smaller;
}

bool MarkArea::Sees(const Rect& box) const {
  const Rect common = box.Intersection(screen_);
  if (!HasRoom(common)) return false;
  if (!round_) return true;
  return glm::distance(glm::clamp(round_->centre, common.min, common.max), round_->centre) <= round_->radius;
}

Vec2 MarkArea::Nearest(Vec2 point, const Rect& over) const {
  for (int turn = 0; turn < kTurns; ++turn) {
    const Vec2 start = point;
    // The round comes last, and its middle is on the screen, so what this gives is always in the area.
    point = IntoRound(IntoScreen(glm::clamp(point, over.min, over.max)));
    if (point == start) break;
  }
  return point;
}

Vec2 MarkArea::Fit(const Rect& box) const {
  Vec2 move(0);
  for (int turn = 0; turn < kTurns; ++turn) {
    const Rect moved = Moved(box, move);
    Vec2 step(0);
    for (int axis = 0; axis < 2; ++axis) {
      if (moved.min[axis] < screen_.min[axis]) step[axis] = screen_.min[axis] - moved.min[axis];
      if (moved.max[axis] > screen_.max[axis]) step[axis] = screen_.max[axis] - moved.max[axis];
    }
    if (round_) {
      // The corner farthest out goes in along its own line to the middle, onto the rim.
      float farthest = 0;
      Vec2 out(0);
      for (const Vec2 corner : Corners(Moved(moved, step))) {
        const float distance = glm::distance(corner, round_->centre);
        if (distance > farthest) {
          farthest = distance;
          out = corner;
        }
      }
      if (farthest > round_->radius)
        step += (round_->centre - out) / farthest * (farthest - round_->radius + kFitSlack);
    }
    if (step == Vec2(0)) break;
    move += step;
  }
  return move;
}

Vec2 MarkArea::IntoScreen(Vec2 point) const { return glm::clamp(point, screen_.min, screen_.max); }

Vec2 MarkArea::IntoRound(Vec2 point) const {
  if (!round_) return point;
  const Vec2 off = point - round_->centre;
  const float distance = glm::length(off);
  return distance <= round_->radius ? point : round_->centre + off * (round_->radius / distance);
}
