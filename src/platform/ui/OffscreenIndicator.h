// Shows where the `IndicatorTarget`s are from the main camera: a marker with the distance over each one in
// view, and an arrow near the edge of the picture for each one that is not.
//
// The picture is the whole screen, or, while a scope is up, the round of its lens: there the marks keep to
// the glass, and an animal beyond it gets an arrow on the rim, never a mark on the black around it.
//
// An animal gets a marker as long as any of its body is in the picture; the arrows are for the rest. A mark
// and its label are always seen whole, moved in from the rim or the edge as far as that takes.
//
// A herd's marks would cover one another, and no one could tell which distance was whose. Where two would
// touch, only the nearer animal's is drawn, and its label tells how many more stand there: "40 m +3". An
// arrow never takes in an animal in view, and an arrow that would stack into a column with another mark is
// folded as well.
//
// It draws in screen space, wherever under a canvas its object is, and needs no `UiRect`.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/MarkArea.h"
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

  /// A mark as it is drawn. Marks that would land on a nearer one's are not drawn, but folded into it, and
  /// its label counts them.
  struct Placed {
    Mark mark;
    int folded = 0;
    /// The middle of its distance, in pixels.
    Vec2 label{0, 0};
    /// What its label and its pointer cover, in pixels.
    Rect labelRoom;
    Rect pointerRoom;

    /// The distance, and how many more animals stand there.
    std::string LabelText() const;
    /// Whether they touch, or come nearer than `gap` pixels.
    bool Collides(const Placed& other, float gap = 0) const;
  };

  /// One for each target, as things stand now. None without a main camera.
  std::vector<Mark> Marks() const;
  /// The marks in the order they are drawn, none on another. A mark may stand a little in from where
  /// `Marks` puts it, so that its label is whole.
  std::vector<Placed> Layout() const;

  void Draw(UiBrush& brush, const Rect& area) override;

 private:
  /// Half the box that its distance is set in, in design units.
  Vec2 LabelHalfSize(const Placed& placed) const;
  /// Where the picture is seen.
  MarkArea Picture() const;
  /// The middle of a mark's distance, in design units from its position, for a label that wide: over a
  /// marker, or beside it.
  Vec2 LabelOffset(const Mark& mark, float halfWidth, bool beside) const;
  /// Sets the label and the rooms of one, and moves it in where either would be cut.
  void Place(Placed& placed) const;
};
