// Shows where the `IndicatorTarget`s are from the main camera: a marker with the distance over each one in
// view, and an arrow near the edge of the picture for each one that is not.
//
// The picture is the whole screen, or, while a scope is up, the round of its lens: there the marks keep to
// the glass, and an animal beyond it gets an arrow on the rim, never a mark on the black around it.
//
// It draws in screen space, wherever under a canvas its object is, and needs no `UiRect`.
#pragma once

#include <optional>
#include <vector>

#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

class OffscreenIndicator : public Graphic {
 public:
  struct Mark {
    /// On the screen, in pixels.
    Vec2 position{0, 0};
    bool inView = false;
    /// Where an arrow points, in degrees anticlockwise from the right.
    float angle = 0;
    float distance = 0;
  };

  /// The round window through which the camera's picture is seen, in pixels.
  struct Lens {
    Vec2 centre{0, 0};
    float radius = 0;
  };

  /// The marker points down and the arrow to the right.
  Sprite marker;
  Sprite arrow;
  /// In design units.
  float markSize = 30;
  /// How far the markers keep from the edges of the screen, in design units. A target beyond that gets an
  /// arrow, and those keep a distance of their own.
  Vec2 markerMargin{20, 110};
  Vec2 arrowMargin{60, 110};
  /// While set, the picture is seen only through it.
  std::optional<Lens> lens;
  TextStyle distanceStyle;

  /// A mark and the middle of its distance, if there was room for it, in pixels.
  struct Placed {
    Mark mark;
    std::optional<Vec2> label;
  };

  /// One for each target, as things stand now. None without a main camera.
  std::vector<Mark> Marks() const;
  /// The marks in the order they are drawn, each with its distance set clear of the nearer ones'.
  std::vector<Placed> Layout() const;
  /// What a distance with that middle covers, in pixels.
  static Rect LabelRoom(Vec2 middle);

  void Draw(UiBrush& brush, const Rect& area) override;

 private:
  /// The middle of a mark's distance, in design units from its position.
  Vec2 LabelOffset(const Mark& mark) const;
};
