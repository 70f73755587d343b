// The part of the screen where the picture is seen, for the marks that the HUD lays over it: the whole
// screen, or only as much of a scope's round lens as lies on the screen.
//
// A mark is wanted where the player can see its animal, and it must be seen whole there. This answers
// both: whether any of a box is seen, and how far to move one so that all of it is.
#pragma once

#include <optional>

#include "platform/ui/Rect.h"

class MarkArea {
 public:
  explicit MarkArea(const Rect& screen) : screen_(screen) {}
  /// Only what of the screen lies within that round.
  MarkArea(const Rect& screen, Vec2 centre, float radius) : screen_(screen), round_(Round{centre, radius}) {}

  /// Smaller by that much all round: the screen's edges move in by `edges`, the lens's rim by `rim`.
  MarkArea Shrunk(Vec2 edges, float rim) const;

  /// The middle of what is seen: that of the lens while there is one.
  Vec2 Centre() const { return round_ ? round_->centre : screen_.Centre(); }
  /// Whether any of that box is seen.
  bool Sees(const Rect& box) const;
  /// The point of the area nearest to `point` that is also within `over`, or, where none is, the nearest of
  /// the area.
  Vec2 Nearest(Vec2 point, const Rect& over) const;
  /// The least move that brings all of that box into the area.
  Vec2 Fit(const Rect& box) const;

 private:
  struct Round {
    Vec2 centre;
    float radius;
  };

  Vec2 IntoScreen(Vec2 point) const;
  Vec2 IntoRound(Vec2 point) const;

  Rect screen_;
  std::optional<Round> round_;
};
