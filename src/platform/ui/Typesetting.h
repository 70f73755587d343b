// A text broken into lines and set in a rectangle, ready to be drawn.
#pragma once

#include <string_view>
#include <vector>

#include "platform/ui/GlyphAtlas.h"

class Typesetting {
 public:
  Typesetting(std::string_view text, const TextStyle& style, const Rect& area);

  /// How tall `text` is, in design units, when set at the style's own size and broken into lines no
  /// wider than `width`: for an element that grows to hold its text rather than shrink it.
  static float HeightAt(std::string_view text, const TextStyle& style, float width);

  void Draw(UiBrush& brush, Color color, Color outlineColor) const;

  /// How wide the text is on one line at the style's own size, in design units; 0 where no font can be had.
  static float Width(std::string_view text, const TextStyle& style);

 private:
  /// Their boxes are in the element's own frame.
  std::vector<Glyph> outlines_;
  std::vector<Glyph> letters_;
};
