// What a graphic draws with: it takes rectangles in the element's own frame, puts them on the screen, and
// gathers those of one texture into one draw wherever that leaves the picture the same.
#pragma once

#include <memory>
#include <vector>

#include "platform/rendering/UiDrawList.h"
#include "platform/ui/Rect.h"

class UiBrush {
 public:
  /// Where an element's own frame lies on the screen.
  struct Frame {
    Vec2 origin{0, 0};
    Vec2 right{1, 0};
    Vec2 up{0, 1};

    Vec2 Apply(Vec2 point) const { return origin + right * point.x + up * point.y; }
  };

  /// The whole of a texture, as `part` below measures it: from its bottom left.
  static constexpr Rect kWhole{{0, 0}, {1, 1}};

  /// These hold for the rectangles that follow.
  void SetFrame(const Frame& frame);
  Color tint = kWhite;
  Rect clip;

  /// Covers `area` with `part` of `texture`, or with plain colour when there is none.
  void Fill(const Rect& area, Color color, const std::shared_ptr<const Texture>& texture = nullptr,
            const Rect& part = kWhole);
  /// For a graphic that is about to cover the screen.
  void DropAllBelow();
  void WriteTo(UiDrawList& list) const;

 private:
  struct Batch {
    std::shared_ptr<const Texture> texture;
    ClipRect clip;
    Rect bounds;
    /// Four to a rectangle.
    std::vector<UiVertex> corners;
    std::vector<Rect> covered;

    bool Covers(const Rect& area) const;
  };

  Batch& BatchFor(const std::shared_ptr<const Texture>& texture, const Rect& bounds);

  Frame frame_;
  bool onPixelGrid_ = false;
  bool hidesAllBelow_ = false;
  std::vector<Batch> batches_;
};
