// Shows where the `IndicatorTarget`s are from the main camera: a marker with the distance over each one in
// view, and an arrow near the edge of the screen for each one that is not.
//
// It draws in screen space, wherever under a canvas its object is, and needs no `UiRect`.
#pragma once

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

  /// The marker points down and the arrow to the right.
  Sprite marker;
  Sprite arrow;
  /// In design units.
  float markSize = 30;
  /// How far the markers keep from the edges of the screen, in design units. A target beyond that gets an
  /// arrow, and those keep a distance of their own.
  Vec2 markerMargin{20, 110};
  Vec2 arrowMargin{60, 110};
  TextStyle distanceStyle;

  /// One for each target, as things stand now. None without a main camera.
  std::vector<Mark> Marks() const;

  void Draw(UiBrush& brush, const Rect& area) override;
};
